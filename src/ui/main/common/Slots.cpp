/*
 * Tracks a view's windows by asking what still exists: a form slot keeps a serial id and checks it
 * with the UI manager, while a hosted widget tests its handle.
 */
#include "ui/main/common/Slots.h"

#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"

namespace ringside {

bool FormSlot::IsOpen() const {
    return m_serialId && UIManager::Instance().HasUIForm(*m_serialId);
}

bool FormSlot::Open(const std::string& path, UIGroupType group) {
    if (IsOpen()) return false;
    Take(path, group);
    return IsOpen();
}

void FormSlot::Take(const std::string& path, UIGroupType group) {
    // A form held before is not closed; the slot merely forgets its id.
    m_serialId = UIManager::Instance().OpenUIForm(path, group);
}

void FormSlot::Close() {
    // The id is cleared before CloseUIForm runs, so the slot already reads as free while the form
    // closes.
    if (IsOpen()) UIManager::Instance().CloseUIForm(*std::exchange(m_serialId, std::nullopt));
}

bool HostedWidget::Create() {
    if (Exists()) return false;
    m_widget = UITools::CreateUIWidget(m_host.GetNode(), m_path);
    return Exists();
}

void HostedWidget::RefreshData(const Args& arg) const {
    if (m_widget) m_widget->RefreshData(arg);
}

void HostedWidget::SetActive(bool active) const {
    if (m_widget) m_widget->GetNode().SetActive(active);
}

void HostedWidget::Destroy() {
    if (m_widget) UITools::DestroyUIWidget(&m_widget->GetNode());
    m_widget = nullptr;
}

}  // namespace ringside
