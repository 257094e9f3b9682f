/*
 * Checks how widgets are made from a template, recycled and used again, how a widget class differs
 * from a form's logic, what the binding check reports and how much room the notch takes. The
 * fixture registers PriceTag and adds its XML under the path the tests then ask for. In the reuse
 * test the order matters: only after Recycle can a second request hand out the same instance.
 */
#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"
#include "ui/framework/FormTest.h"

namespace ringside {
namespace {

/// Its template lacks one of its nodes, and one of its components.
class PriceTag final : public Widget {
public:
    void RefreshData(const Args& arg) override {
        ++refreshes;
        m_Price_Text.SetNumber(arg.Get<int>(0));
        m_Lost_Text.SetText("lost");
        m_Bare_Img.SetSprite("Alpha", "money");
    }

    int refreshes = 0;

private:
    BoundText m_Price_Text = Bind("price#text");
    BoundText m_Lost_Text = Bind("lost#text");
    BoundImage m_Bare_Img = Bind("bare#img");
};

class WidgetTest : public FormTest {
protected:
    static constexpr char kPath[] = "Prefabs/UI/Tags/PriceTag";

    WidgetTest() {
        RegisterViews<PriceTag>();
        AddResource(std::string{kPath} + ".xml", R"(<node name="PriceTag" size="100">
            <node name="price#text" size="100"><Text/></node> <node name="bare#img"/></node>)");
    }
};

TEST_F(WidgetTest, AReusedWidgetKeepsItsObjectAndBindings) {
    WidgetBehaviour* first = UITools::CreateUIWidget(Ui().UIRoot(), kPath);
    first->RefreshData({5});
    first->As<PriceTag>()->Recycle();
    EXPECT_FALSE(first->GetNode().ActiveSelf());

    EXPECT_EQ(UITools::CreateUIWidget(nullptr, kPath), nullptr);
    ASSERT_EQ(UITools::CreateUIWidget(Ui().UIRoot(), kPath), first) << "asking without a root took the idle instance";
    first->RefreshData({12});
    // One refresh came before the recycling and one after it, so 2 shows that the object kept its
    // state.
    EXPECT_EQ(first->As<PriceTag>()->refreshes, 2);
    EXPECT_EQ(Get<Text>("price#text").GetText(), "12");
    EXPECT_THROW(UITools::CreateUIWidget(Ui().UIRoot(), "Nowhere"), GameFrameworkException);
}

TEST_F(WidgetTest, AWidgetClassDoesNotDriveAForm) {
    const int id = Ui().OpenUIForm(kPath, UIGroupType::Window);
    EXPECT_EQ(Ui().GetUIForm(id)->Logic()->As<PriceTag>(), nullptr);
}

TEST_F(WidgetTest, TheCheckNamesBindingsThatLeadNowhere) {
    // bare#img exists without an Image, while lost#text has no node at all, hence the two
    // wordings; price#text is complete and stays unlisted.
    EXPECT_EQ(Shared<ViewTypes>().CheckBindings(),
              (Lines{"PriceTag has no Image at \"bare#img\"", "PriceTag has no Node at \"lost#text\""}));
}

TEST_F(WidgetTest, OnlyAScreenTwiceAsHighAsWideHasANotch) {
    Screen::FitWindow(1080, 2159);
    EXPECT_EQ(UITools::AdaptiveIphoneInit(), 0);
    // 2160 is exactly twice 1080, so the limit itself counts.
    Screen::FitWindow(1080, 2160);
    EXPECT_EQ(UITools::AdaptiveIphoneInit(), 85);

    RectTransform& rect = UITools::NewRect(Ui().UIRoot(), "Top");
    UITools::AdaptiveIphone(&rect.GetNode());
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, -85));
}

}  // namespace
}  // namespace ringside
