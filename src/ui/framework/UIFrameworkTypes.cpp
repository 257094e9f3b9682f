/*
 * One call makes the framework's component classes, its view and widget classes and the UIManager
 * module known before any of them is used. Views and widgets enter the shared ViewTypes table
 * under their class names, and a class missing from that table gets no object, because
 * ViewTypes::Create returns null for it.
 */
#include "ui/framework/UIFrameworkTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/module/GameComponent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewTypes.h"
#include "ui/framework/dev/LanguageTests.h"
#include "ui/framework/dev/ScrollTestView.h"
#include "ui/framework/dev/TestViews.h"
#include "ui/framework/effects/Motion.h"
#include "ui/framework/legacy/MainPanel.h"
#include "ui/framework/legacy/MyUITable.h"
#include "ui/framework/legacy/UIBetterGrid.h"
#include "ui/framework/legacy/WindWords.h"
#include "ui/framework/overlays/LoadingPanel.h"
#include "ui/framework/overlays/TipsUI.h"
#include "ui/framework/pointer/ButtonScale.h"
#include "ui/framework/pointer/Empty4Raycast.h"
#include "ui/framework/pointer/EventListener.h"
#include "ui/framework/pointer/UIButtonClick.h"
#include "ui/framework/pointer/UIPointerListener.h"

namespace ringside {

void RegisterUIFrameworkTypes() {
    RegisterComponents<UITest, UILanguageTest, WindWords>();
    // RegisterViews takes widgets too: ViewTypes::Add tells the two kinds apart by whether the
    // class derives from View.
    RegisterViews<LoginView, TestView, TestItem, ScrollTestView, PagesTestView>();
    RegisterComponents<ButtonScale, Empty4Raycast, EventListener, Motion, PopIn, UIButtonClick, UIPointerListener,
                       WidgetBehaviour>();
    RegisterComponents<CenterOnChild, ListBoxItem, MyScroll, MySpringPanel, MyUITable, MyUITableItem, UIBetterGrid,
                       UIBetterItem>();
    GameComponent::IncludeModule<UIManager>();
    RegisterViews<LoadingPanel, MainPanel, TipsUI>();
}

}  // namespace ringside
