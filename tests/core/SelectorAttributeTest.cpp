/*
 * Opens small scenes with a component whose two fields are marked to accept objects with an image,
 * and compares the text of the error that refuses them. The mark is checked while the scene loads,
 * and only with the editor setting on.
 */
#include "core/Helpers/SelectorAttribute.h"

#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "support/Stage.h"

namespace CoreUtils::Selector {
namespace {

using engine::Object;
using engine::Ref;

/// Wants pictures of things for both its fields.
struct PictureChooser : engine::Component {
    static void Describe(engine::Fields<PictureChooser>& fields) {
        fields.Add("shown", &PictureChooser::shown).Mark(SelectorAttribute(typeid(engine::Image)));
        fields.Add("others", &PictureChooser::others).Mark(SelectorAttribute(typeid(engine::Image)));
    }
    // The type accepts any object, so the demand for an image rests on the mark alone.
    Ref<Object> shown;
    std::vector<Ref<Object>> others;
};
ENGINE_COMPONENT(PictureChooser, "PictureChooser");

/// The error that refuses the scene, or the empty text when it loads.
std::string Refusal(bool editor, const std::string& chooser) {
    engine::EngineOptions options;
    options.config.editor = editor;
    // The stage is built before the try and the scene opens inside it, so a failure to build the
    // stage is not mistaken for a refusal.
    Stage stage("[]", options);
    try {
        stage.Open("- {name: Picture, size: 10, Image: {}}\n- {name: Plain}\n- name: Chooser\n  PictureChooser: " +
                   chooser);
        return "";
    } catch (const engine::DataError& error) {
        return error.what();
    }
}

TEST(SelectorAttribute, WithTheEditorSettingAFieldMustSelectAnObjectOfItsType) {
    using testing::AllOf;
    using testing::HasSubstr;
    EXPECT_EQ(Refusal(true, "{shown: /Picture, others: [/Picture]}"), "");
    EXPECT_EQ(Refusal(true, "{}"), "");
    // The fourth line of the scene text is the one that holds the chooser's fields.
    EXPECT_THAT(Refusal(true, "{shown: /Plain}"),
                AllOf(HasSubstr("Test.yaml:4"), HasSubstr("'shown' selects /Plain, which has no Image")));
    EXPECT_THAT(Refusal(true, "{others: [/Picture, /Plain]}"), HasSubstr("'others' selects /Plain"));
    // Outside the editor it changes nothing.
    EXPECT_EQ(Refusal(false, "{shown: /Plain}"), "");
}

}  // namespace
}  // namespace CoreUtils::Selector
