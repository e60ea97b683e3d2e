// What the parents' pages show: the records of the content server's two documents, and the four shared content
// assets that the pages read and that a download refills for the rest of the process.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SettingsAsset.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

/// A picture named by the content: its version tag and its path below the pictures' base address.
struct ImageData {
    ImageData() = default;
    ImageData(std::optional<std::string> md5, std::optional<std::string> path)
        : Md5Hash(std::move(md5)), ImgPath(std::move(path)) {}
    virtual ~ImageData() = default;

    /// Renames the texture after the path and tells the pages.
    void SetTexture(std::shared_ptr<engine::Texture> texture);

    std::optional<std::string> Md5Hash = "";
    std::optional<std::string> ImgPath = "";
    std::shared_ptr<engine::Texture> Texture;
    engine::Event<std::shared_ptr<engine::Texture>> OnUpdate;
};

using ImageRef = std::shared_ptr<ImageData>;

struct HomepageData : ImageData {
    using ImageData::ImageData;
    std::optional<std::string> Title;
    std::optional<std::string> Description;
};

struct PromoData {
    void SetButtonImageData(std::optional<std::string> md5, std::optional<std::string> path);

    std::optional<std::string> Title, Description, ButtonUrl, ButtonTitle, ButtonIconPath, ButtonIconMd5;
    std::vector<ImageRef> Attachments;
    ImageRef ButtonImgData = std::make_shared<ImageData>();
};

struct DropDownData {
    std::optional<std::string> Question, Answer;
};

struct ForParentsMetaData {
    std::optional<std::string> Md5Hash;   // "md5"
    std::optional<std::string> Domain;    // "root"
    std::optional<std::string> DataPath;  // "data"
};

struct ForParentsData {
    std::vector<PromoData> ProductsData;     // "cross-promotion"
    std::shared_ptr<HomepageData> HomeData;  // "homepage"
    std::vector<DropDownData> FaqData;       // "faq"
};

/// Members are read by name; unknown ones are ignored and a missing or null one stays empty. Throws
/// `std::runtime_error` for text that is not JSON or a member of the wrong kind.
ForParentsMetaData ParseMetaData(const std::string& text);
ForParentsData ParseData(const std::string& text);

/// A content asset that a page shows.
class IParentalContent {
public:
    /// Scene data names one of the four assets; the end of its name tells which kind it is ("…HomeContent",
    /// "…ProductsContent", "…FaqContent" or "…DownloadsContent"). Null for any other name.
    static std::shared_ptr<IParentalContent> Load(const std::string& name);

    virtual ~IParentalContent() = default;
    virtual void SetPageContent(const ForParentsData& data) = 0;
    engine::Event<> OnUpdate;
};

struct HomeContent : engine::SettingsAsset<HomeContent>, IParentalContent {
    using engine::SettingsAsset<HomeContent>::Load;
    using engine::SettingsAsset<HomeContent>::Names;
    static void Describe(engine::Fields<HomeContent>& fields);
    void SetPageContent(const ForParentsData& data) override;

    std::string Heading, Paragraph;
    ImageRef ImgData = std::make_shared<ImageData>();
    std::shared_ptr<engine::Picture> Picture;  // the built-in picture, shown until one arrives
};

struct PromoBlockContent {
    static void Describe(engine::Fields<PromoBlockContent>& fields);
    /// The gallery's textures in order; a picture not yet loaded gives a null entry.
    std::vector<std::shared_ptr<engine::Texture>> GetGalleryContent() const;

    std::string Heading, Paragraph, ButtonName, ButtonClickUrl;
    ImageRef ButtonIconData = std::make_shared<ImageData>(std::nullopt, std::nullopt);
    std::vector<ImageRef> Gallery;
    std::vector<std::shared_ptr<engine::Picture>> Pictures;  // built-in gallery pictures
};

struct ProductsContent : engine::SettingsAsset<ProductsContent>, IParentalContent {
    using engine::SettingsAsset<ProductsContent>::Load;
    using engine::SettingsAsset<ProductsContent>::Names;
    static void Describe(engine::Fields<ProductsContent>& fields);
    void SetPageContent(const ForParentsData& data) override;

    std::optional<std::vector<PromoBlockContent>> Promos;
};

struct DropDownContent {
    static void Describe(engine::Fields<DropDownContent>& fields);
    std::string Heading, Paragraph, _name;
};

struct FaqContent : engine::SettingsAsset<FaqContent>, IParentalContent {
    using engine::SettingsAsset<FaqContent>::Load;
    using engine::SettingsAsset<FaqContent>::Names;
    static void Describe(engine::Fields<FaqContent>& fields);
    void SetPageContent(const ForParentsData& data) override;

    std::optional<std::vector<DropDownContent>> DropDowns;
};

struct DownloadsIcon {
    static void Describe(engine::Fields<DownloadsIcon>& fields);
    std::string Key;
    std::shared_ptr<engine::Picture> Icon;
};

class IDownloads {
public:
    virtual ~IDownloads() = default;
    virtual void SetPageContent(const std::string& heading, const std::string& paragraph,
                                const std::vector<DownloadsIcon>& list) = 0;
    virtual void RemoveItem(const std::string& key) = 0;
};

struct DownloadsContent : engine::SettingsAsset<DownloadsContent>, IParentalContent, IDownloads {
    using engine::SettingsAsset<DownloadsContent>::Load;
    using engine::SettingsAsset<DownloadsContent>::Names;
    static void Describe(engine::Fields<DownloadsContent>& fields);
    /// The content server says nothing of downloads.
    void SetPageContent(const ForParentsData&) override {}
    void SetPageContent(const std::string& heading, const std::string& paragraph,
                        const std::vector<DownloadsIcon>& list) override;
    /// Removes the first icon of that key and tells `OnDelete`; an unknown key changes nothing.
    void RemoveItem(const std::string& key) override;

    std::string Heading, Paragraph;
    std::optional<std::vector<DownloadsIcon>> DownloadsIcons;
    engine::Event<std::string> OnDelete;
};

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
