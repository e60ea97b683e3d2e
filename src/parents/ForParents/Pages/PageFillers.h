// The fillers of the parents' pages: each copies one content asset into its page's labels, buttons, pictures and
// galleries, at once where it has offline content and again whenever the asset announces new content.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/UIKit/StateButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parents/ForParents/ParentalContent.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

namespace UIKit = ::OrvelUtils::OVToolkitUIElements::UIKit;

class PageFiller : public engine::Component {
public:
    static void Describe(engine::Fields<PageFiller>& fields);

    virtual void Init() = 0;
    /// Makes every http or https link tag of the text tappable on the label.
    static void AddExistingLinks(engine::Object& textObject, const std::string& text);
    /// The addresses of the link tags `<link="http…">`, in order, repeats included.
    static std::vector<std::string> ExtractUrls(const std::string& input);
    /// A downloaded picture as a sprite: the whole texture, pivot at its lower left, 100 pixels a unit.
    static std::shared_ptr<engine::Picture> SpriteOf(const std::shared_ptr<engine::Texture>& texture);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<IParentalContent> _remoteContent;
    int subscription = 0;
};

/// The maker's blocks: gallery block i beside text block i, one pair per promotion.
class HomeFiller : public PageFiller {
public:
    static void Describe(engine::Fields<HomeFiller>& fields);
    void Init() override;
    void OnUpdate(std::shared_ptr<engine::Texture> texture);
    void OnUpdateGallery(std::shared_ptr<engine::Texture> texture);

private:
    ProductsContent& Content() const { return static_cast<ProductsContent&>(*_remoteContent); }

    std::vector<engine::Ref<engine::Object>> _imageBlocks;
    std::vector<engine::Ref<engine::Object>> _textBlocks;
    /// Icon path → the icon images of the blocks that show it; link address → their buttons.
    std::multimap<std::string, engine::Ref<engine::Object>> _buttons;
    std::multimap<std::string, engine::Ref<engine::Object>> _buttons2;
    int _galleryImageCount = 0;
};

class AboutUsFiller : public PageFiller {
public:
    static void Describe(engine::Fields<AboutUsFiller>& fields);
    void Init() override;
    void OnUpdate(std::shared_ptr<engine::Texture> texture);

private:
    HomeContent& Content() const { return static_cast<HomeContent&>(*_remoteContent); }

    engine::Ref<engine::Text> _heading;
    engine::Ref<engine::Text> _paragraph;
    engine::Ref<engine::Image> _image;
};

/// The page's children: rows before the questions, the question rows from `_firstDropDown`, then one it leaves be.
class FaqFiller : public PageFiller {
public:
    static void Describe(engine::Fields<FaqFiller>& fields);
    void Init() override;

private:
    void OnCreate() override;
    void Fill(const FaqContent& content);

    std::shared_ptr<FaqContent> _offlineAmazon, _offlineAndroid, _offlineIOS;
    engine::Ref<engine::Object> _firstDropDown;
};

/// A question row: a tap folds or unfolds the answer and turns the arrow.
class DropDownBehaviour : public engine::Component {
public:
    static void Describe(engine::Fields<DropDownBehaviour>& fields);
    void ShowHide();

private:
    void OnCreate() override;

    engine::Ref<UIKit::FlipStateButton> _button;
    engine::Ref<engine::Object> _paragraph;
    bool _isOpenOnAwake = true;
};

/// Items that a first tap marks with a bin and a second tap deletes.
class DownloadsFiller : public PageFiller {
public:
    static void Describe(engine::Fields<DownloadsFiller>& fields);
    void Init() override;
    void OnClick(engine::Object& item);
    engine::Routine ShowBin(engine::Ref<engine::Object> bin);
    void RemoveItem(engine::Object& item);
    void RemoveAllItems();
    void OnDeleteAll();

private:
    void OnStart() override;
    DownloadsContent& Content() const { return static_cast<DownloadsContent&>(*_remoteContent); }

    engine::Ref<engine::Text> _heading;
    engine::Ref<engine::Text> _paragraph;
    engine::Ref<engine::Object> _deleteButton;
    engine::Ref<engine::Object> _itemContainer;
    engine::Ref<engine::Image> _icon;
};

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
