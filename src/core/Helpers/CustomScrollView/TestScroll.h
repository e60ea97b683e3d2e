// Tries the carousel out with copies of one item, and logs the clicks.
#pragma once

#include "core/Helpers/CustomScrollView/MenuScrollview.h"

namespace CoreUtils::CustomScrollView {

class TestScroll : public MenuScrollview {
public:
    static void Describe(engine::Fields<TestScroll>& fields);

private:
    void OnStart() override;
    void OnItemClicked(engine::Object* item) override;
    void OnInnerItemClicked(engine::Object* inner) override { OnItemClicked(inner); }
    void OnItemPressed(engine::Object*) override {}
    void OnItemReleased(engine::Object*) override {}
    void OnInnerItemPressed(engine::Object*) override {}
    void OnInnerItemReleased(engine::Object*) override {}

    engine::Ref<engine::Object> menuItemTemplate;
};

}  // namespace CoreUtils::CustomScrollView
