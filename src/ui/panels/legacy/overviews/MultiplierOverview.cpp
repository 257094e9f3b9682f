/*
 * Provides the shared frame of the overview windows. InitData empties the list and passes the head
 * line to Fill, where the derived window writes that line and calls AddRow for the others. Rows
 * and listeners last from OnOpen to OnClose.
 */
#include "ui/panels/legacy/overviews/MultiplierOverview.h"

#include "framework/audio/UIAudioManager.h"
#include "ui/framework/UITools.h"

namespace ringside::GameFramework::UI {

using namespace LogicEvent;

// The prefix is joined as it stands, so it has to end in a slash unless it is empty.
OverviewLine::OverviewLine(const Node& root, const std::string& prefix)
    : m_Shandian1_Img(Binding{root, prefix + "shandian1#img"}),
      m_CurMoney_Text(Binding{root, prefix + "curMoney#text"}),
      m_MatchIcon_Img(Binding{root, prefix + "matchIcon#img"}),
      m_MatchName_Text(Binding{root, prefix + "matchIcon#img/matchName#text"}) {}

void MultiplierOverview::OnOpen() {
    for (const auto change : {Logic_RefreshMatchItemRender, Logic_SuperEmployeeBuff}) {
        // Dropping the listener first keeps a second OnOpen without a close from registering it
        // twice.
        StopListening(change);
        Listen(change, &MultiplierOverview::InitData);
    }
    InitData();
}

void MultiplierOverview::OnClose() {
    for (const auto change : {Logic_RefreshMatchItemRender, Logic_SuperEmployeeBuff}) StopListening(change);
    RecycleRows();
}

void MultiplierOverview::InitData() {
    RecycleRows();
    Fill(m_head);
}

void MultiplierOverview::AddRow(const std::string& path, const Args& record) {
    const WidgetBehaviour* row = UITools::CreateUIWidget(m_List_Go.GetNode(), path);
    worldList.emplace_back(row->GetNode());
    row->RefreshData(record);
}

void MultiplierOverview::RecycleRows() {
    // The exchange empties worldList before the first row is destroyed, so the member doesn't keep
    // handles to rows that are gone.
    for (const Handle<Node>& row : std::exchange(worldList, {})) UITools::DestroyUIWidget(row.Get());
}

void MultiplierOverview::OnCloseBtnClick() const {
    PlaySound(AudioDefine::close);
    MsgDispatcher::SendMessage(m_closeRequest);
}

}  // namespace ringside::GameFramework::UI
