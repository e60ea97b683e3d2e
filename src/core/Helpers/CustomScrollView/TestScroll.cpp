#include "core/Helpers/CustomScrollView/TestScroll.h"

namespace CoreUtils::CustomScrollView {

using namespace engine;

namespace {

constexpr size_t kItemCount = 7;
constexpr float kSpacing = 100;

}  // namespace

ENGINE_COMPONENT(TestScroll, "TestScroll");

void TestScroll::Describe(Fields<TestScroll>& fields) {
    MenuScrollview::Describe(fields.As<MenuScrollview>());
    fields.Add("menuItemTemplate", &TestScroll::menuItemTemplate).Required();
}

void TestScroll::OnStart() {
    std::vector<Object*> items(kItemCount);
    for (Object*& item : items) item = &menuItemTemplate->Copy();
    CreateScrollView(items, kSpacing);
    SetTouchEnabled(true);
}

void TestScroll::OnItemClicked(Object* item) {
    if (item) Log("menu item: " + item->name);
}

}  // namespace CoreUtils::CustomScrollView
