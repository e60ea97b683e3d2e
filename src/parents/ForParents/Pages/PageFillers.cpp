/*
 * Pours content objects into the parents' pages: labels, pictures, links and buttons. PageFiller
 * ties Init to the update event of _remoteContent, so Init can run many times and has to replace
 * what an earlier run set. Texts go in at once, while pictures of the home and about pages come
 * later through events of their own. The FAQ page is filled once before it subscribes, and the
 * downloads page fills itself at start and lets its items be deleted.
 */
#include "parents/ForParents/Pages/PageFillers.h"

#include <regex>

#include "core/AppUtils/Utils.h"
#include "core/Components/LinkOpener.h"
#include "core/Components/LinkOpenerRichText.h"
#include "core/Components/SwipeableGallery.h"
#include "engine/device/Device.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using engine::Fields;
using engine::Log;
using engine::Object;
using OrvelUtils::OVToolkitUtilities::AppUtils::Components::SwipeableGallery;
using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::AppPlatform;
using OrvelUtils::OVToolkitUtilities::AppUtils::PlatformUtils::Utils;
using ::OVToolkitUtilities::OVToolkitUtilities::AppUtils::Components::LinkOpener;
using ::OVToolkitUtilities::OVToolkitUtilities::RichText::LinkOpenerRichText;

ENGINE_COMPONENT(HomeFiller, "HomeFiller");
ENGINE_COMPONENT(AboutUsFiller, "AboutUsFiller");
ENGINE_COMPONENT(FaqFiller, "FaqFiller");
ENGINE_COMPONENT(DropDownBehaviour, "DropDownBehaviour");
ENGINE_COMPONENT(DownloadsFiller, "DownloadsFiller");

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr float kTintSeconds = 0.2f;
constexpr float kBinSeconds = 2;
constexpr engine::Color kDimmed{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kPlain{1, 1, 1, 1};

Object* Child(const Object& object, size_t index) {
    return index < object.children().size() ? object.children()[index].get() : nullptr;
}

/// The label at the end of a path of child indexes; null when the page lacks it.
engine::Text* LabelAt(const Object& object, std::initializer_list<size_t> path) {
    const Object* at = &object;
    for (size_t index : path) {
        at = Child(*at, index);
        if (!at) return nullptr;
    }
    return at->Get<engine::Text>();
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void PageFiller::Describe(Fields<PageFiller>& fields) {
    fields.Add("_remoteContent", &PageFiller::_remoteContent).Required();
}

// A derived class with its own OnCreate must call this one, or content updates do not reach its
// Init.
void PageFiller::OnCreate() {
    subscription = _remoteContent->OnUpdate.Subscribe(this, [this] { Init(); });
}

void PageFiller::OnDestroy() {
    if (_remoteContent && subscription) _remoteContent->OnUpdate.Unsubscribe(subscription);
}

// Takes the quoted target from the link tags of a rich text, in order and with repeats kept. A tag
// counts only with double quotes, nothing after them, and a target that begins with http or https.
// The static pattern is compiled once.
std::vector<std::string> PageFiller::ExtractUrls(const std::string& input) {
    static const std::regex pattern("<link=\"(https?://[^\"]+)\">");
    std::vector<std::string> urls;
    for (auto match = std::sregex_iterator(input.begin(), input.end(), pattern); match != std::sregex_iterator();
         ++match) {
        urls.push_back((*match)[1].str());
    }
    return urls;
}

void PageFiller::AddExistingLinks(Object& textObject, const std::string& text) {
    const std::vector<std::string> urls = ExtractUrls(text);
    if (urls.empty()) return;
    // Added on the first fill that has links and reused by later ones, so a refill leaves one
    // opener on the label.
    auto* opener = textObject.Get<LinkOpenerRichText>();
    if (!opener) opener = &textObject.Add<LinkOpenerRichText>();
    for (const std::string& url : urls) opener->AddLink(url);
}

std::shared_ptr<engine::Picture> PageFiller::SpriteOf(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return nullptr;
    const engine::Rect whole{engine::Vec2(0), engine::Vec2(texture->width(), texture->height())};
    return engine::Picture::Create(texture, whole, engine::Vec2(0), kPixelsPerUnit);
}

void HomeFiller::Describe(Fields<HomeFiller>& fields) {
    PageFiller::Describe(fields.As<PageFiller>());
    fields.Add("_imageBlocks", &HomeFiller::_imageBlocks);
    fields.Add("_textBlocks", &HomeFiller::_textBlocks);
}

// Promo i goes to image block i and text block i, and blocks beyond the promos are hidden: with
// three pairs and two promos, the third pair is switched off. The maps and the picture count start
// afresh on each run, and blocks hidden by a shorter list are shown again.
void HomeFiller::Init() {
    Log("HomeFiller Init");
    _buttons.clear();
    _buttons2.clear();
    _galleryImageCount = 0;
    // The conditional yields a temporary, a copy of the list or an empty one, which lives as long
    // as this reference: to the end of Init. Handlers that run later must therefore copy what they
    // need from a block.
    const std::vector<PromoBlockContent>& promos =
        Content().Promos ? *Content().Promos : std::vector<PromoBlockContent>{};
    for (size_t i = 0; i < _imageBlocks.size(); ++i) {
        Object* gallery = _imageBlocks[i].get();
        Object* text = i < _textBlocks.size() ? _textBlocks[i].get() : nullptr;
        if (i >= promos.size()) {
            if (gallery) gallery->SetActive(false);
            if (text) text->SetActive(false);
            continue;
        }
        const PromoBlockContent& block = promos[i];
        if (gallery) gallery->SetActive(true);
        if (!text) continue;
        text->SetActive(true);
        // A text block is read by child index: 0 holds the heading label, 1 the paragraph label, 2
        // is the plain button and 3 the one with an icon. Reordering these children in the scene
        // breaks the paths.
        SetLabel(LabelAt(*text, {0, 0}), block.Heading);
        SetLabel(LabelAt(*text, {1, 0}), block.Paragraph);
        Object* textButton = Child(*text, 2);
        Object* iconButton = Child(*text, 3);
        Object* shown = nullptr;
        // The icon button is chosen only when the icon has a hash and the block has such a button;
        // otherwise the plain one is used. The other of the two is switched off, and the chosen
        // one gets the link below.
        if (block.ButtonIconData && block.ButtonIconData->Md5Hash && iconButton) {
            if (textButton) textButton->SetActive(false);
            iconButton->SetActive(true);
            SetLabel(LabelAt(*iconButton, {1}), block.ButtonName);
            if (Object* icon = Child(*iconButton, 0)) {
                const std::string path = block.ButtonIconData->ImgPath.value_or("");
                icon->name = path;
                // Filed under the path so that OnUpdate can find it: a texture is matched by its
                // name, which has to equal this path.
                _buttons.emplace(path, icon);
                block.ButtonIconData->OnUpdate.Subscribe(
                    this, [this](std::shared_ptr<engine::Texture> texture) { OnUpdate(std::move(texture)); });
            }
            shown = iconButton;
        } else if (textButton) {
            if (iconButton) iconButton->SetActive(false);
            textButton->SetActive(true);
            SetLabel(LabelAt(*textButton, {0}), block.ButtonName);
            shown = textButton;
        }
        if (shown) {
            _buttons2.emplace(block.ButtonClickUrl, shown);
            if (auto* opener = shown->Get<LinkOpener>()) {
                opener->ClearLinks();
                opener->AddLink(block.ButtonClickUrl);
            }
            if (auto* button = shown->Get<engine::Button>()) {
                // An earlier Init may have subscribed to this button; a handler left in place
                // would open an address twice, or the old one as well.
                button->Clicked.UnsubscribeAll(this);
                // Each button opens its own block's address, also where two blocks share one.
                button->Clicked.Subscribe(this, [shown = engine::Ref<Object>(shown), url = block.ButtonClickUrl] {
                    Log("--------------------------- " + url);
                    if (auto* opener = shown ? shown->Get<LinkOpener>() : nullptr) opener->OnButtonClick(url);
                });
            }
        }
        for (const ImageRef& picture : block.Gallery) {
            // Counted over all blocks: galleries of three and two pictures give 5, and
            // OnUpdateGallery fills them when the fifth arrives.
            ++_galleryImageCount;
            picture->OnUpdate.Subscribe(
                this, [this](std::shared_ptr<engine::Texture> texture) { OnUpdateGallery(std::move(texture)); });
        }
    }
}

void HomeFiller::OnUpdate(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return;
    Log("HomeFiller button icon OnUpdate" + texture->name);
    const auto [from, to] = _buttons.equal_range(texture->name);
    for (auto entry = from; entry != to; ++entry) {
        if (auto* image = entry->second ? entry->second->Get<engine::Image>() : nullptr) {
            image->picture = SpriteOf(texture);
        }
    }
}

void HomeFiller::OnUpdateGallery(std::shared_ptr<engine::Texture> texture) {
    // A null texture counts as arrived too, so one missing picture does not hold the galleries
    // back. Updates after the last take the count below zero and still pass, which sets the
    // content anew.
    --_galleryImageCount;
    Log("HomeFiller gallery image OnUpdate" + (texture ? texture->name : std::string()));
    if (_galleryImageCount > 0) return;
    const std::vector<PromoBlockContent>& promos = *Content().Promos;
    for (size_t i = 0; i < _imageBlocks.size() && i < promos.size(); ++i) {
        Object* block = _imageBlocks[i].get();
        if (!block || !block->activeSelf() || block->children().empty()) continue;
        Object& holder = *block->children()[0];
        if (holder.children().empty()) continue;
        if (auto* gallery = holder.children()[0]->Get<SwipeableGallery>())
            gallery->SetContent(promos[i].GetGalleryContent());
    }
}

void AboutUsFiller::Describe(Fields<AboutUsFiller>& fields) {
    PageFiller::Describe(fields.As<PageFiller>());
    fields.Add("_heading", &AboutUsFiller::_heading).Required();
    fields.Add("_paragraph", &AboutUsFiller::_paragraph).Required();
    fields.Add("_image", &AboutUsFiller::_image);
}

void AboutUsFiller::Init() {
    Log("AboutUsFiller Init");
    _heading->SetText(Content().Heading);
    _paragraph->SetText(Content().Paragraph);
    AddExistingLinks(_paragraph->object(), Content().Paragraph);
    if (Content().ImgData) {
        Content().ImgData->OnUpdate.Subscribe(
            this, [this](std::shared_ptr<engine::Texture> texture) { OnUpdate(std::move(texture)); });
    }
}

void AboutUsFiller::OnUpdate(std::shared_ptr<engine::Texture> texture) {
    Log("AboutUsFiller OnUpdate");
    if (_image && texture) _image->picture = SpriteOf(texture);
}

void FaqFiller::Describe(Fields<FaqFiller>& fields) {
    PageFiller::Describe(fields.As<PageFiller>());
    fields.Add("_offlineAmazon", &FaqFiller::_offlineAmazon);
    fields.Add("_offlineAndroid", &FaqFiller::_offlineAndroid);
    fields.Add("_offlineIOS", &FaqFiller::_offlineIOS);
    fields.Add("_firstDropDown", &FaqFiller::_firstDropDown).Required();
}

void FaqFiller::OnCreate() {
    // The cast is unchecked, so _remoteContent must really be a FaqContent. It also serves where
    // the platform is unknown or has no offline content set.
    std::shared_ptr<FaqContent> offline = std::static_pointer_cast<FaqContent>(_remoteContent);
    switch (Utils::GetPlatform()) {
        case AppPlatform::IOS:
            offline = _offlineIOS;
            break;
        case AppPlatform::Android:
            offline = _offlineAndroid;
            break;
        case AppPlatform::Amazon:
            offline = _offlineAmazon;
            break;
        case AppPlatform::Unknown:
            break;
    }
    if (!offline) offline = std::static_pointer_cast<FaqContent>(_remoteContent);
    // Filled before subscribing, so the page has answers to show until the first update replaces
    // them.
    Fill(*offline);
    PageFiller::OnCreate();
}

void FaqFiller::Init() {
    Fill(static_cast<const FaqContent&>(*_remoteContent));
}

// Rows are matched in order from _firstDropDown on; the last child is left alone. With six
// children, the first drop-down at index 1 and two entries, rows 1 and 2 are filled, 3 and 4
// hidden, and 0 and 5 untouched. Entries beyond the rows are not shown.
void FaqFiller::Fill(const FaqContent& content) {
    Log("FaqFiller Init");
    const size_t count = content.DropDowns ? content.DropDowns->size() : 0;
    size_t entry = 0;
    const auto& children = object().children();
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        Object& row = *children[i];
        if (entry >= count) {
            row.SetActive(false);
            continue;
        }
        if (entry == 0 && &row != _firstDropDown.get()) continue;
        const DropDownContent& item = (*content.DropDowns)[entry];
        SetLabel(LabelAt(row, {0, 0, 0, 0}), item.Heading);
        if (engine::Text* answer = LabelAt(row, {1, 0})) {
            answer->SetText(item.Paragraph);
            AddExistingLinks(answer->object(), item.Paragraph);
        }
        // A row hidden by an earlier, shorter fill is needed again.
        row.SetActive(true);
        ++entry;
    }
}

void DropDownBehaviour::Describe(Fields<DropDownBehaviour>& fields) {
    fields.Add("_button", &DropDownBehaviour::_button).Required();
    fields.Add("_paragraph", &DropDownBehaviour::_paragraph).Required();
    fields.Add("_isOpenOnAwake", &DropDownBehaviour::_isOpenOnAwake);
    fields.Action("ShowHide", &DropDownBehaviour::ShowHide);
}

void DropDownBehaviour::OnCreate() {
    // Relies on the paragraph starting active: one toggle then closes it, whereas an inactive one
    // would be opened.
    if (!_isOpenOnAwake) ShowHide();
}

void DropDownBehaviour::ShowHide() {
    _button->ChangeState();
    _paragraph->SetActive(!_paragraph->activeSelf());
}

void DownloadsFiller::Describe(Fields<DownloadsFiller>& fields) {
    PageFiller::Describe(fields.As<PageFiller>());
    fields.Add("_heading", &DownloadsFiller::_heading).Required();
    fields.Add("_paragraph", &DownloadsFiller::_paragraph).Required();
    fields.Add("_deleteButton", &DownloadsFiller::_deleteButton).Required();
    fields.Add("_itemContainer", &DownloadsFiller::_itemContainer).Required();
    fields.Action("OnDeleteAll", &DownloadsFiller::OnDeleteAll);
}

void DownloadsFiller::OnStart() {
    // The container must come with a child that has an Image: it is the pattern for the other
    // items, and front() is undefined on an empty list. Init is called from here because an update
    // that came earlier could not make items without _icon.
    _icon = &_itemContainer->children().front()->Require<engine::Image>();
    _icon->object().SetActive(false);
    _deleteButton->SetActive(false);
    Init();
}

void DownloadsFiller::Init() {
    Log("DownloadsFiller Init");
    _heading->SetText(Content().Heading);
    _paragraph->SetText(Content().Paragraph);
    if (!Content().DownloadsIcons || Content().DownloadsIcons->empty() || !_icon) return;
    _icon->object().SetActive(true);
    _deleteButton->SetActive(true);
    const std::vector<DownloadsIcon>& icons = *Content().DownloadsIcons;
    for (size_t i = 0; i < icons.size(); ++i) {
        // The first download uses the pattern itself and the rest are copies of it, made once it
        // is filled; name, picture, bin and click handler are therefore set on each. The name
        // carries the key that RemoveItem passes to the content.
        Object& item = i == 0 ? _icon->object() : _icon->object().Copy(_itemContainer.get());
        item.name = icons[i].Key;
        item.Require<engine::Image>().picture = icons[i].Icon;
        if (!item.children().empty()) item.children()[0]->SetActive(false);
        if (auto* button = item.Get<engine::Button>()) {
            button->Clicked.UnsubscribeAll(this);
            button->Clicked.Subscribe(this, [this, target = engine::Ref<Object>(&item)] {
                if (target) OnClick(*target);
            });
        }
    }
}

// The first tap shows the bin, and a second one while it is still up, within two seconds, deletes
// the item. An item without a child to serve as bin ignores taps.
void DownloadsFiller::OnClick(Object& item) {
    if (item.children().empty()) return;
    Object& bin = *item.children()[0];
    if (bin.activeSelf()) {
        RemoveItem(item);
    } else {
        Start(ShowBin(&bin));
    }
}

engine::Routine DownloadsFiller::ShowBin(engine::Ref<Object> bin) {
    bin->SetActive(true);
    auto& image = bin->parent()->Require<engine::Image>();
    engine::tween::Tint(image, kDimmed, kTintSeconds).Eased(engine::Ease::OutSine);
    co_await engine::Seconds(kBinSeconds);
    // The second tap may have destroyed the item during the wait, and its bin with it, so the Ref
    // is tested before use.
    if (!bin) co_return;
    bin->SetActive(false);
    engine::tween::Tint(bin->parent()->Require<engine::Image>(), kPlain, kTintSeconds).Eased(engine::Ease::InSine);
}

void DownloadsFiller::RemoveItem(Object& item) {
    Content().RemoveItem(item.name);
    item.SetActive(false);
    item.Destroy();
}

void DownloadsFiller::RemoveAllItems() {
    const auto& children = _itemContainer->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->activeSelf()) RemoveItem(**child);
    }
}

// Only asks: the deletion runs from the alert's Yes, possibly after the page has gone, hence the
// Ref that is tested first. Cancel carries no callback.
void DownloadsFiller::OnDeleteAll() {
    engine::Device::Get().ShowAlert({.title = "Are you sure?",
                                     .message = "All downloads will be deleted.",
                                     .buttons = {{"Yes",
                                                  [self = engine::Ref<DownloadsFiller>(this)] {
                                                      if (self) self->RemoveAllItems();
                                                  }},
                                                 {"Cancel", {}}}});
}

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
