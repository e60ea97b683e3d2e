/*
 * Parses the server's JSON into plain records and copies those into the content assets, which then
 * tell their listeners. ParseData either returns a complete record or throws, so a malformed
 * document never reaches an asset. Each SetPageContent that takes the parsed data and uses it
 * changes its asset first and raises OnUpdate last. Pictures travel as shared ImageData objects:
 * the record and the asset point at the same one, so a texture set later through either is seen by
 * both.
 */
#include "parents/ForParents/ParentalContent.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace OrvelUtils::OVToolkitAppIntegration::ForParents {

using engine::Fields;
using engine::Log;
using engine::LogError;
using nlohmann::json;

namespace {

// The library's exceptions do not derive from std::runtime_error, so they are rethrown as one and
// callers need to catch a single type. Valid JSON that is not an object, such as [] or 5, is
// refused too.
json ParseObject(const std::string& text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        throw std::runtime_error(std::string("not JSON: ") + error.what());
    }
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    return document;
}

/// A member that is missing or null stays empty; any other kind than text is refused.
std::optional<std::string> Text(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_string()) throw std::runtime_error(fmt::format("\"{}\" is not text", key));
    return found->get<std::string>();
}

// The pointer leads into the parsed document and is valid only while that document lives. Missing
// and null both give a null pointer, so callers skip the section; the kind must match exactly.
const json* Member(const json& object, const char* key, json::value_t kind) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    if (found->type() != kind) throw std::runtime_error(fmt::format("\"{}\" has the wrong kind", key));
    return &*found;
}

// Stricter than Member: a null entry in a list throws instead of being skipped.
const json& Record(const json& item, const char* list) {
    if (!item.is_object()) throw std::runtime_error(fmt::format("an entry of \"{}\" is not an object", list));
    return item;
}

// Only the tag and path are filled in; the texture stays null until SetTexture.
ImageRef ParseImage(const json& item) {
    const json& record = Record(item, "attachments");
    return std::make_shared<ImageData>(Text(record, "md5"), Text(record, "path"));
}

std::string Or(const std::optional<std::string>& text) {
    return text.value_or("");
}

}  // namespace

// The texture is stored before the event is raised, so a listener that reads the member finds the
// new one. Null is accepted: it drops the previous texture and listeners are still called, with
// null. The name is written on the shared texture itself, so every holder sees it.
void ImageData::SetTexture(std::shared_ptr<engine::Texture> texture) {
    Texture = texture;
    if (texture) texture->name = ImgPath.value_or("");
    Log("=======set tex============= ------ " + Md5Hash.value_or("") +
        " texture.name: " + (texture ? texture->name : ""));
    OnUpdate.Raise(texture);
}

// Writes into the existing image object instead of replacing it, so whoever shares the pointer
// sees the new values and its listeners stay attached.
void PromoData::SetButtonImageData(std::optional<std::string> md5, std::optional<std::string> path) {
    ButtonImgData->Md5Hash = std::move(md5);
    ButtonImgData->ImgPath = std::move(path);
}

ForParentsMetaData ParseMetaData(const std::string& text) {
    const json document = ParseObject(text);
    // The values fill the struct by position, so their order must follow its fields: Md5Hash,
    // Domain, DataPath.
    return {Text(document, "md5"), Text(document, "root"), Text(document, "data")};
}

// A missing section is not an error. From {"faq":[{"question":"Q"}]} come one FaqData entry
// without an answer, no products and a null HomeData.
ForParentsData ParseData(const std::string& text) {
    const json document = ParseObject(text);
    ForParentsData data;
    if (const json* promos = Member(document, "cross-promotion", json::value_t::array)) {
        for (const json& item : *promos) {
            const json& record = Record(item, "cross-promotion");
            PromoData& promo = data.ProductsData.emplace_back();
            promo.Title = Text(record, "title");
            promo.Description = Text(record, "description");
            promo.ButtonUrl = Text(record, "url");
            promo.ButtonTitle = Text(record, "button_title");
            promo.ButtonIconPath = Text(record, "button_icon");
            promo.ButtonIconMd5 = Text(record, "icon_md5");
            if (const json* attachments = Member(record, "attachments", json::value_t::array)) {
                for (const json& picture : *attachments) promo.Attachments.push_back(ParseImage(picture));
            }
        }
    }
    // HomeData stays null without a homepage, which HomeContent takes as a sign to keep what it
    // has.
    if (const json* home = Member(document, "homepage", json::value_t::object)) {
        data.HomeData = std::make_shared<HomepageData>(Text(*home, "md5"), Text(*home, "path"));
        data.HomeData->Title = Text(*home, "title");
        data.HomeData->Description = Text(*home, "description");
    }
    if (const json* faq = Member(document, "faq", json::value_t::array)) {
        for (const json& item : *faq) {
            const json& record = Record(item, "faq");
            data.FaqData.push_back({Text(record, "question"), Text(record, "answer")});
        }
    }
    return data;
}

std::shared_ptr<IParentalContent> IParentalContent::Load(const std::string& name) {
    std::shared_ptr<IParentalContent> content;
    // None of the four endings is the end of another, so at most one line matches. The qualified
    // call reaches the SettingsAsset loader that each class brings in with a using declaration;
    // without it the name would be ambiguous between the two bases.
    if (name.ends_with("HomeContent")) content = HomeContent::Load(name);
    if (name.ends_with("ProductsContent")) content = ProductsContent::Load(name);
    if (name.ends_with("FaqContent")) content = FaqContent::Load(name);
    if (name.ends_with("DownloadsContent")) content = DownloadsContent::Load(name);
    // What a download or a deletion puts into a page's content lasts for the process, past the scene that showed it.
    if (content) engine::Assets::Get().Keep(content);
    return content;
}

void HomeContent::Describe(Fields<HomeContent>& fields) {
    fields.Add("Heading", &HomeContent::Heading);
    fields.Add("Paragraph", &HomeContent::Paragraph);
    fields.Add("Picture", &HomeContent::Picture);
}

void HomeContent::SetPageContent(const ForParentsData& data) {
    // Without a homepage the old content stays and no event is raised.
    if (!data.HomeData) return;
    Heading = Or(data.HomeData->Title);
    Paragraph = Or(data.HomeData->Description);
    // The image object itself is replaced, so listeners on the old one hear nothing of the new
    // picture and have to subscribe again after OnUpdate.
    ImgData = data.HomeData;
    OnUpdate.Raise();
}

void PromoBlockContent::Describe(Fields<PromoBlockContent>& fields) {
    fields.Add("Heading", &PromoBlockContent::Heading);
    fields.Add("Paragraph", &PromoBlockContent::Paragraph);
    fields.Add("ButtonName", &PromoBlockContent::ButtonName);
    fields.Add("ButtonClickUrl", &PromoBlockContent::ButtonClickUrl);
    fields.Add("Pictures", &PromoBlockContent::Pictures);
}

// Null entries are kept so that index i here is picture i of Gallery: with the second of three not
// loaded, the result is texture, null, texture.
std::vector<std::shared_ptr<engine::Texture>> PromoBlockContent::GetGalleryContent() const {
    std::vector<std::shared_ptr<engine::Texture>> textures;
    for (const ImageRef& picture : Gallery) textures.push_back(picture ? picture->Texture : nullptr);
    return textures;
}

void ProductsContent::Describe(Fields<ProductsContent>& fields) {
    fields.Add("Promos", &ProductsContent::Promos);
}

// Makes the list match the data one to one, reusing blocks already there. Three blocks and two
// promotions drop the last block; one block and two promotions append one at i = 1. Data without
// promotions empties the list.
void ProductsContent::SetPageContent(const ForParentsData& data) {
    if (!Promos) Promos.emplace();
    Log(fmt::format("Promos [{}]  data [{}]", Promos->size(), data.ProductsData.size()));
    Log(fmt::format("data.ProductsData [{}]  data.ProductsData.Count [{}]", data.ProductsData.size(),
                    data.ProductsData.size()));
    if (Promos->size() > data.ProductsData.size()) Promos->resize(data.ProductsData.size());
    for (size_t i = 0; i < data.ProductsData.size(); ++i) {
        // Must come before the reference to the block is taken, because appending can move the
        // vector's elements.
        if (i == Promos->size()) Promos->emplace_back();
        const PromoData& promo = data.ProductsData[i];
        PromoBlockContent& block = (*Promos)[i];
        Log(fmt::format("Promos[{}] [{}]  data.ProductsData[i] [{}]", i, block.Heading, Or(promo.Title)));
        // A missing member overwrites the old text with an empty one, so nothing of an earlier
        // promotion lingers in a reused block.
        block.Heading = Or(promo.Title);
        block.Paragraph = Or(promo.Description);
        block.ButtonName = Or(promo.ButtonTitle);
        block.ButtonClickUrl = Or(promo.ButtonUrl);
        block.Gallery = promo.Attachments;
        // Built-in pictures go even when the promotion brings no attachments.
        block.Pictures.clear();
        // The promotion is const, but the image object behind its shared pointer is not; the tag
        // and path are written there and the block then shares that object.
        promo.ButtonImgData->Md5Hash = promo.ButtonIconMd5;
        promo.ButtonImgData->ImgPath = promo.ButtonIconPath;
        block.ButtonIconData = promo.ButtonImgData;
        // Only logged: the block stays in the list, which keeps its index equal to the
        // promotion's.
        if (block.Heading.empty()) LogError(fmt::format("Promos[{}] has came empty!", i));
    }
    OnUpdate.Raise();
}

void DropDownContent::Describe(Fields<DropDownContent>& fields) {
    fields.Add("Heading", &DropDownContent::Heading);
    fields.Add("Paragraph", &DropDownContent::Paragraph);
    fields.Add("_name", &DropDownContent::_name);
}

void FaqContent::Describe(Fields<FaqContent>& fields) {
    fields.Add("DropDowns", &FaqContent::DropDowns);
}

// Resizes like the products list: surplus entries are cut, missing ones appended, and an absent
// "faq" empties it.
void FaqContent::SetPageContent(const ForParentsData& data) {
    if (!DropDowns) DropDowns.emplace();
    if (DropDowns->size() > data.FaqData.size()) DropDowns->resize(data.FaqData.size());
    for (size_t i = 0; i < data.FaqData.size(); ++i) {
        if (i == DropDowns->size()) DropDowns->emplace_back();
        DropDownContent& entry = (*DropDowns)[i];
        // Only the two texts are replaced; a reused entry keeps its _name and an appended one has
        // it empty.
        entry.Heading = Or(data.FaqData[i].Question);
        entry.Paragraph = Or(data.FaqData[i].Answer);
        if (entry.Heading.empty()) LogError(fmt::format("DropDown[{}] has came empty!", i));
    }
    OnUpdate.Raise();
}

void DownloadsIcon::Describe(Fields<DownloadsIcon>& fields) {
    fields.Add("Key", &DownloadsIcon::Key);
    fields.Add("Icon", &DownloadsIcon::Icon);
}

void DownloadsContent::Describe(Fields<DownloadsContent>& fields) {
    fields.Add("Heading", &DownloadsContent::Heading);
    fields.Add("Paragraph", &DownloadsContent::Paragraph);
    fields.Add("DownloadsIcons", &DownloadsContent::DownloadsIcons);
}

// Replaces all three members without raising an event. An empty list still leaves DownloadsIcons
// set, unlike an asset that never had one.
void DownloadsContent::SetPageContent(const std::string& heading, const std::string& paragraph,
                                      const std::vector<DownloadsIcon>& list) {
    Heading = heading;
    Paragraph = paragraph;
    DownloadsIcons = list;
}

// The key must be held outside the list: erase moves later entries forward before the key is
// raised.
void DownloadsContent::RemoveItem(const std::string& key) {
    if (!DownloadsIcons) return;
    const auto found = std::ranges::find(*DownloadsIcons, key, &DownloadsIcon::Key);
    if (found == DownloadsIcons->end()) return;
    // Erased before the event, so listeners already see the list without the item.
    DownloadsIcons->erase(found);
    OnDelete.Raise(key);
}

}  // namespace OrvelUtils::OVToolkitAppIntegration::ForParents
