/*
 * Holds the resource paths as compile-time text, grouped by namespace, with one shared list of
 * form paths. Callers pass a constant whole, or append a name to one that ends in a slash. Each
 * array is inline, so every source that includes it shares one definition. The paths carry no file
 * extension, and their text has to match the resource, whatever the constant is called.
 */
#pragma once

#include <string>
#include <vector>

// Where the templates and pictures are. A path that ends in "/" is a folder to which the caller adds a name.
namespace ringside::ResPathDefine {

/// The forms that stay out of the back stack: Shared<ResPathDefine::BackStack>().Not_inStack_uiPath.
struct BackStack {
    // Starts empty and can be changed by whoever reaches the shared object. The entries are
    // std::string, so comparing one with a constant below compares text, whereas == between two of
    // the arrays would compare addresses.
    std::vector<std::string> Not_inStack_uiPath;
};

namespace PrefabPath {
// The same text as WidgetPath::BoxerPrefab, so a move of the folder has to change both, along with
// the full paths below that begin with it.
inline constexpr char prefab[] = "Prefabs/Entity/";
}  // namespace PrefabPath

namespace SpritePath {
// Two of these arrays cannot be joined with +; one side must first be a std::string. For example,
// std::string(atlasFolder) + commonAtlas gives "ui/atlas/common/common".
inline constexpr char atlasFolder[] = "ui/atlas/";
inline constexpr char textureFolder[] = "ui/textures/";
// This and loadingTexture lack the "ui/" start that the two folders have, so they are not full
// paths from the same root.
inline constexpr char commonAtlas[] = "common/common";
inline constexpr char loadingTexture[] = "common/loading";
}  // namespace SpritePath

namespace UIPath {
inline constexpr char loadingPanel[] = "Prefabs/UI/Loading/LoadingPanel";
inline constexpr char loginView[] = "Prefabs/UI/Login/LoginView";
inline constexpr char testView[] = "Prefabs/UI/Test/TestView";
inline constexpr char backGround[] = "Prefabs/UI/Shop/backGround";
inline constexpr char ListPanel[] = "Prefabs/UI/Shop/ListPanel";
// The same template as WidgetPath::itemRender, whose name differs only in the case of its first
// letter. Keep the two equal.
inline constexpr char ItemRender[] = "Prefabs/UI/Shop/ItemRender";
inline constexpr char MainPanel[] = "Prefabs/UI/Shop/MainPanel";
inline constexpr char BuffPanel[] = "Prefabs/UI/Shop/BuffPanel";
inline constexpr char SignInPanel[] = "Prefabs/UI/Shop/SignInPanel";
inline constexpr char BossChallangePanel[] = "Prefabs/UI/Shop/BossChallangePanel";
// The constant and the last part of its path differ here, so a search for the template's name
// finds the path but not the uses of RoomUI.
inline constexpr char RoomUI[] = "Prefabs/UI/Room/BuildHelpUI";
inline constexpr char RoomMenuUI[] = "Prefabs/UI/Room/RoomMenu";
inline constexpr char EmployeeBagUI[] = "Prefabs/UI/EmployeeBag/EmployeeBagUI";
inline constexpr char ClubSummary[] = "Prefabs/UI/Room/ClubSummary";
inline constexpr char GroupResearchUI[] = "Prefabs/UI/Room/GroupResearchUI";
inline constexpr char RoomLvUI[] = "Prefabs/UI/Room/RoomLvUI";
inline constexpr char WatchAds[] = "Prefabs/UI/Ads/WatchAds";
inline constexpr char KillBossScenePanel[] = "Prefabs/UI/Boss/KillBossScenePanel";
// The path spells it "Backpack", with a small p, unlike the constant. Case matters wherever the
// lookup or file system is case-sensitive.
inline constexpr char BackPackPanel[] = "Prefabs/UI/Backpack/BackpackPanel";
inline constexpr char ItemsPanel[] = "Prefabs/UI/Backpack/ItemsPanel";
inline constexpr char BoostPanel[] = "Prefabs/UI/Boost/BoostPanel";
inline constexpr char ReplaceBoxerPanel[] = "Prefabs/UI/ChangeBoxer/ReplaceBoxerPanel";
inline constexpr char MatchPanel[] = "Prefabs/UI/Match/MatchPanel";
// The template is "ChooseBoxer", without the constant's "Panel"; likewise RivalPanel below leads
// to "RivalLevelPanel". A path cannot be built from the constant's name.
inline constexpr char ChooseBoxerPanel[] = "Prefabs/UI/Match/ChooseBoxer";
inline constexpr char FightPanel[] = "Prefabs/UI/Match/FightPanel";
inline constexpr char RivalPanel[] = "Prefabs/UI/Match/RivalLevelPanel";
inline constexpr char BoostOverViewPanel[] = "Prefabs/UI/DesPanel/BoostOverViewPanel";
inline constexpr char WorldMap[] = "Prefabs/UI/Match/WorldMap";
inline constexpr char GuideDialog[] = "Prefabs/UI/Guide/GuideDialog";
inline constexpr char GuideMark[] = "Prefabs/UI/Guide/GuideMark";
inline constexpr char LuckyWheel[] = "Prefabs/UI/LuckyWheel/LuckyWheel";
inline constexpr char SuperEmployeePanel[] = "Prefabs/UI/Business/SuperEmployeePanel";
// The path has "Employ" where the one above has "Employee"; WidgetPath::superEmployeeViewItem has
// the short form too.
inline constexpr char SuperEmployMainPanel[] = "Prefabs/UI/Business/SuperEmployMainPanel";
inline constexpr char TipsUI[] = "Prefabs/UI/Common/TipsUI";
inline constexpr char DrawCard[] = "Prefabs/UI/SuperEmployee/DrawCard";
inline constexpr char DrawCardGuide[] = "Prefabs/UI/SuperEmployee/DrawCardGuide";
inline constexpr char SuperCashPanel[] = "Prefabs/UI/Business/SuperCashPanel";
inline constexpr char BoxerTopInfoItem[] = "Prefabs/UI/Boxer/BoxerTopInfoItem";
inline constexpr char GlobaBuffInfoItem[] = "Prefabs/UI/Common/GlobaBuffInfoItem";
inline constexpr char BoxerPersonLvUI[] = "Prefabs/UI/Boxer/BoxerPersonLvUI";
inline constexpr char ReplaceBoxerEffect[] = "Prefabs/UI/ChangeBoxer/ReplaceBoxerEffect";
inline constexpr char ChangeBaseEffect[] = "Prefabs/UI/ChangeBoxer/ChangeBaseEffect";
inline constexpr char DrawSuperCashPanel[] = "Prefabs/UI/Business/DrawSuperCashPanel";
}  // namespace UIPath

namespace WidgetPath {
// The folder does not tell which namespace a path belongs to: UIPath and this one both draw on
// "Prefabs/UI/Shop/" and "Prefabs/UI/Match/", among others.
inline constexpr char MatchViewitem[] = "Prefabs/UI/DesPanel/MatchViewitem";
inline constexpr char BoxerViewItem[] = "Prefabs/UI/DesPanel/BoxerViewItem";
inline constexpr char VictoryGetMoney[] = "Prefabs/UI/Match/VictoryGetMoney";
inline constexpr char WindWords[] = "Prefabs/UI/Match/WindWords";
inline constexpr char Comboo[] = "Prefabs/UI/Match/Comboo";
inline constexpr char testItem[] = "Prefabs/UI/Test/TestItem";
// PreLoadManager drops repeats by their text, so a batch that lists both this and
// UIPath::ItemRender loads the template once.
inline constexpr char itemRender[] = "Prefabs/UI/Shop/ItemRender";
inline constexpr char itemBuff[] = "Prefabs/UI/Shop/ItemBuff";
inline constexpr char RewardItem[] = "Prefabs/UI/Shop/RewardItem";
inline constexpr char ExtraItem[] = "Prefabs/UI/Shop/ExtraItem";
inline constexpr char bossItem[] = "Prefabs/UI/Shop/BossItem";
inline constexpr char Blood[] = "Prefabs/UI/Boss/Blood";
inline constexpr char BackpackItem[] = "Prefabs/UI/Backpack/Item";
inline constexpr char BoostItem[] = "Prefabs/UI/Boost/BoostItem";
inline constexpr char buyMoneyItem[] = "Prefabs/UI/Boost/BoostByMoneyItem";
// A folder, not a template: the caller adds the name. With "BiochemicalLaboratory" it gives the
// path that BioLabRes holds in full.
inline constexpr char floorItem[] = "Prefabs/Entity/floor/";
inline constexpr char MatchItem[] = "Prefabs/UI/Match/MatchItem";
inline constexpr char WorldItem[] = "Prefabs/UI/Match/WorldItem";
inline constexpr char OverViewItem[] = "Prefabs/UI/DesPanel/OverViewItem";
inline constexpr char BoxItem[] = "Prefabs/UI/Match/BoxItem";
inline constexpr char MessagePanel[] = "Prefabs/UI/Shop/MessagePanel";
inline constexpr char BioLabMessagePanel[] = "Prefabs/UI/BioLab/BioLabMessagePanel";
inline constexpr char EnergyValuePanel[] = "Prefabs/UI/Energy/EnergyValue";
// Also a folder. Given to SceneObjectPool::GetObj as rootPath, with "Referee" as the name, it
// loads "Prefabs/Entity/Referee", the same path as refereePrefab.
inline constexpr char BoxerPrefab[] = "Prefabs/Entity/";
inline constexpr char refereePrefab[] = "Prefabs/Entity/Referee";
// The space is part of the path and has to stay.
inline constexpr char boxingBabyPrefab[] = "Prefabs/Entity/Boxing baby";
inline constexpr char employeePrefab[] = "Prefabs/Entity/BusinessMan_skin";
inline constexpr char BoxerUI[] = "Prefabs/UI/BioLab/BoxerEnergyValue";
inline constexpr char ChangeBoxerPanel[] = "Prefabs/UI/ChangeBoxer/ChangeBoxerPanel";
inline constexpr char EnergyDevicePrefab[] = "Prefabs/Entity/EnergyDevice";
inline constexpr char TrackPrefab[] = "Prefabs/Entity/Track";
inline constexpr char guideArrow[] = "Prefabs/Effect/3DArrow";
inline constexpr char guideArrowFirst[] = "Prefabs/Effect/dianjiao1Lopo";
inline constexpr char shouZhi[] = "Prefabs/Effect/dianjiao1_1";
inline constexpr char screenEffect[] = "Prefabs/Effect/dianji";
// A folder as well, and the one path in this namespace that does not begin with "Prefabs/".
inline constexpr char animatorPath[] = "AnimatorController/";
inline constexpr char MatchItemRender[] = "Prefabs/UI/Shop/MatchItemRender";
// Folder and template share the name "BioLab". There is no closing slash, so this is a whole path
// and nothing is to be added.
inline constexpr char BioLabItem[] = "Prefabs/UI/BioLab/BioLab";
inline constexpr char BioLabPanel[] = "Prefabs/UI/BioLab/BioLabPanel";
inline constexpr char EnergyDevicePanel[] = "Prefabs/UI/Energy/EnergyDevicePanel";
// Written out in full, so it does not follow a change to floorItem.
inline constexpr char BioLabRes[] = "Prefabs/Entity/floor/BiochemicalLaboratory";
inline constexpr char OffLinePanel[] = "Prefabs/UI/OffLine/OffLinePanel";
inline constexpr char TipsPanel[] = "Prefabs/UI/Tips/TipsPanel";
inline constexpr char EmployeeItem[] = "Prefabs/UI/EmployeeBag/EmployeeItem";
inline constexpr char ClubRoomItem[] = "Prefabs/UI/Room/ClubRoomItem";
inline constexpr char RoomLVItem[] = "Prefabs/UI/Room/RoomLVItem";
inline constexpr char WorldOverViewPanel[] = "Prefabs/UI/DesPanel/WorldOverViewPanel";
inline constexpr char BoxerOverViewPanel[] = "Prefabs/UI/DesPanel/BoxerOverViewPanel";
inline constexpr char superEmployeeItem[] = "Prefabs/UI/SuperEmployee/SuperEmployeeItem";
inline constexpr char BusinessPanel[] = "Prefabs/UI/Business/BusinessPanel";
inline constexpr char superEmployeeViewItem[] = "Prefabs/UI/Business/SuperEmployViewItem";
inline constexpr char DrawCardItem[] = "Prefabs/UI/SuperEmployee/DrawCardItem";
inline constexpr char hitNormal[] = "Prefabs/Effect/hitNormal";
inline constexpr char hitDeath[] = "Prefabs/Effect/hitDeath";
inline constexpr char moneyEffect[] = "Prefabs/Effect/GetMoneyEffect";
// Differs from moneyEffect only by "Super" in the path; the two are separate templates.
inline constexpr char GetSuperMoneyEffect[] = "Prefabs/Effect/GetSuperMoneyEffect";
}  // namespace WidgetPath

}  // namespace ringside::ResPathDefine
