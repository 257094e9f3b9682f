#include "ui/main/common/Slots.h"

#include "engine/assets/XmlLibrary.h"
#include "framework/log/Log.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"

namespace ringside {
namespace {

bool HasTemplate(const std::string& path) {
    if (Xml().Has(path)) return true;
    Util::LogError("There is no template", path);
    return false;
}

}  // namespace

bool FormSlot::IsOpen() const {
    return m_serialId && UIManager::Instance().HasUIForm(*m_serialId);
}

bool FormSlot::Open(const std::string& path, UIGroupType group) {
    if (IsOpen()) return false;
    Take(path, group);
    return IsOpen();
}

void FormSlot::Take(const std::string& path, UIGroupType group) {
    if (HasTemplate(path)) m_serialId = UIManager::Instance().OpenUIForm(path, group);
}

void FormSlot::Close() {
    if (IsOpen()) UIManager::Instance().CloseUIForm(*std::exchange(m_serialId, std::nullopt));
}

bool HostedWidget::Create() {
    if (Exists()) return false;
    m_widget = CreateWidget(m_host.GetNode(), m_path);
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

WidgetBehaviour* CreateWidget(Node* host, const std::string& path) {
    return HasTemplate(path) ? UITools::CreateUIWidget(host, path) : nullptr;
}

}  // namespace ringside
