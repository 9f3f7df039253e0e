/*
 * Keeps a card's data apart from its layout, so that the layout can be loaded and destroyed as the
 * card comes into and goes out of view. A press enables the component, which lets Update watch the
 * pointer; once it has moved far enough, Update chooses between scrolling the row and dragging the
 * part. The release then tells the owner of a drop or a tap, or says nothing after a scroll. Show
 * passes over a missing layout, but the methods that use m_Layout directly need the card to be
 * bound.
 */
#include "garage/cards/PartUI.h"

#include "core/assets/PartImage_ScriptableObject.h"
#include "engine/base/Format.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TouchArea.h"
#include "garage/cards/DragDirection.h"
#include "garage/screen/InventoryMainUI.h"

namespace clank {
namespace {

// Measured on the 1920 wide reference canvas: on a screen 960 wide, a move of 35 is enough.
constexpr float kDragDistance = 70;
// Every label that VisualizeUpgradePart can show has to be listed here, or
// HideVisualizeUpgradePart would leave it on.
constexpr const char* kGainLabels[] = {"levelGain", "hp/gain", "damage/gain", "energy/gain"};

}  // namespace

// Binds the layout without registering touch handlers or filling it in. Init has to follow before
// the card shows its part.
PartUI& PartUI::Attach(GameObject& layout, bool isSideUI) {
  auto& card = layout.AddComponent<PartUI>();
  card.m_IsSideUI = isSideUI;
  card.Bind(layout);
  return card;
}

void PartUI::Bind(GameObject& layout) {
  m_Layout = layout;
  m_Face.emplace(layout);
}

// Calling this again with the same value does no further work. Init must come before the first
// call with true, because Fill dereferences m_PartData.
void PartUI::SetInView(bool isInView) {
  if (isInView && !m_Layout) {
    Bind(Layout::Load(Node(), "garage/cards/PartUI_Button"));
    m_Layout->SetSiblingIndex(0);  // Behind the selection frame.
    m_Layout->Find<Image>("card")->SetTakesTouches(true);
    const Ref<TouchArea> area = m_Layout->Find<TouchArea>("card");
    area->OnPress(this, &PartUI::OnPress);
    area->OnRelease(this, &PartUI::OnRelease);
    Fill();
  } else if (!isInView && m_Layout && !m_IsPressed) {
    std::exchange(m_Layout, {})->Destroy();
    // The face holds references to items of the layout just destroyed, so the two go together.
    m_Face.reset();
  }
}

void PartUI::Init(PartPtr partData, Ref<InventoryMainUI> owner) {
  m_PartData = std::move(partData);
  m_InventoryMainUI = owner;
  // Out of view the data is only stored, and SetInView fills the card once it has a layout.
  if (m_Layout) Fill();
}

void PartUI::Fill() {
  const BasePartDataStruct& part = *m_PartData;
  m_Face->ShowIdentity(part, part.GetStarsAmount());
  m_Face->ShowValues(part, true);
  // A card in a row goes without its name unless it is a chip; the side panel always has it.
  m_Face->m_NameText->Node().SetActive(m_IsSideUI || part.m_PartType == EPartSlot::Chip);
  EvaluateTuning(m_PartData);

  const Ref<Image> damageType = m_Layout->Find<Image>("damageType");
  damageType->Node().SetActive(part.GetDamageType() != EDamageType::None);
  damageType->SetPicture(PartImage_ScriptableObject::m_DamageTypeImageList[part.GetDamageType()]);
  const Ref<Image> element = m_Layout->Find<Image>("element");
  element->SetEnabled(part.GetElementType() != EElementType::Neutral);
  element->SetPicture(PartImage_ScriptableObject::m_ElementTypeImageList[part.GetElementType()]);

  Show("newPart", part.m_IsNew);
  EvaluateLockImage();
  // The marks are kept on the card and not in the layout, so they return when a card is scrolled
  // back into view.
  ShowMarks();
  UpdateEXPBar(m_PartData);
}

void PartUI::Show(std::string_view item, bool isShown) const {
  if (m_Layout) ShowIfPresent(m_Layout->TryFind(item), isShown);
}

void PartUI::EvaluateTuning(const PartPtr& partData) {
  if (m_Face) m_Face->ShowTuning(*partData, !m_IsSideUI);
}

void PartUI::EvaluateLockImage() {
  Show("lockImage", false);  // Its clip plays each time it is shown.
  Show("lockImage", m_PartData->m_IsLocked);
}

void PartUI::UpdateEXPBar(const PartPtr& partData) {
  if (!m_Layout) return;
  const bool isMax = partData->IsMaxLevel();
  m_Layout->Find<Image>("expBar")->SetFill(isMax ? 1 : partData->m_EXPRatio);
  // Levels count from 0 in the data and from 1 on the card: m_Level 4 reads "5".
  m_Layout->Find<Label>("level")->SetText(isMax ? "MAX" : std::to_string(partData->m_Level + 1));
  if (const Ref<GameObject> cost = m_Layout->TryFind("fuseCost"); cost && !isMax)
    cost->GetComponent<Label>()->SetText(FormatThousands(partData->GetCoinAmountRequiredToFuse(0)));
}

void PartUI::SetQuickSellMark() {
  m_IsQuickSellMarked = !m_IsQuickSellMarked;
  ShowMarks();
}

void PartUI::SetQuickFuseMark() {
  m_IsQuickFuseMarked = !m_IsQuickFuseMarked;
  ShowMarks();
}

void PartUI::ShowMarks() const {
  Show("sellMark", m_IsQuickSellMarked);
  Show("fuseMark", m_IsQuickFuseMarked);
}

void PartUI::SetEmptyPart(bool isEmpty) {
  Show("emptyPart", isEmpty);
  Show("card", !isEmpty);
}

void PartUI::SetActivateDraggedUI(bool activate) {
  // Set before the node is activated, because Awake takes the enabled state from this flag.
  m_IsDragUI = activate;
  SetEnabled(activate);
  Node().SetActive(activate);
  Node().SetPosition(Vec3(Input::PointerPosition(), 0));
}

void PartUI::OnPress() {
  // Without an owner m_IsPressed stays false, so OnRelease and the row part of Update stop before
  // they reach the owner.
  if (!m_InventoryMainUI) return;
  m_IsPressed = true;
  m_PressStartPos = Input::PointerPosition();
  SetEnabled(true);
}

void PartUI::OnRelease() {
  // Each flag is cleared as it is read, which leaves the card ready for the next press whichever
  // way this one ends.
  if (!std::exchange(m_IsPressed, false)) return;
  SetEnabled(false);
  if (std::exchange(m_IsDraggingSlider, false)) return;
  if (std::exchange(m_IsDragging, false)) {
    m_InventoryMainUI->OnReleasePartUI();
  } else {
    m_InventoryMainUI->OnReleaseWeaponUI(m_PartData, *this);
  }
}

void PartUI::Update() {
  if (m_IsDragUI) return Node().SetPosition(Vec3(Input::PointerPosition(), 0));
  // Once either drag flag is set, the choice holds until the release, even if the finger changes
  // direction.
  if (!m_IsPressed || m_IsDragging || m_IsDraggingSlider || !HasPointerMoved(m_PressStartPos, kDragDistance)) return;

  // In a row that cannot slide, any move that is long enough drags the part.
  m_IsDraggingSlider = m_InventoryMainUI->m_IsInventorySlideable &&
                       IsSidewaysDrag(m_PressStartPos, Input::PointerPosition(), Node().Position().x);
  m_IsDragging = !m_IsDraggingSlider;
  if (m_IsDragging) m_InventoryMainUI->OnDragWeaponUI(m_PartData);
}

// Returns 0 for a part at its highest level, and also when the experience falls short of the next
// level. In the second case the preview bar is still filled.
int PartUI::VisualizeUpgradePart(const PartPtr& upgradePart, const PartPtr& destroyedPart, int expAddAmount) {
  const BasePartDataStruct& part = *upgradePart;
  if (part.IsMaxLevel()) return 0;
  // A destroyed part counts only when no amount is given; otherwise the preview uses the flat
  // amount.
  const bool isSingleFuse = destroyedPart && expAddAmount == 0;
  const VisualizedPartLevelUpData preview =
      isSingleFuse ? part.GetVisualizedEXP(0, destroyedPart->m_PartGrade, destroyedPart->m_Level,
                                           destroyedPart->m_GameMode, destroyedPart->m_Exp)
                   : part.GetVisualizedEXP(expAddAmount, 1, 1, part.m_GameMode, 0);
  // Clears the gains of an earlier preview. It also turns "expBar" back on, so it has to run
  // before that bar is hidden below.
  HideVisualizeUpgradePart();
  m_Layout->Find<Image>("expPreview")->SetFill(preview.m_ExpRatio);
  Show("expBar", false);
  if (preview.m_LevelAdd == 0) return 0;

  // With m_Level 4 and 2 levels gained this is 6, and the hp and energy gains are the amounts at 6
  // less those at 4.
  const int level = part.m_Level + preview.m_LevelAdd;
  const bool isWeapon = part.m_PartType == EPartSlot::Weapon;
  ShowGain("levelGain", "+", preview.m_LevelAdd);
  if (isWeapon)
    ShowGain("damage/gain", "+", part.GetAtkPowerTotalBasedOnWeight(level) - part.GetAtkPowerTotalBasedOnWeight(0));
  ShowGain("hp/gain", "+", part.GetHpLevelUpAmount(level) - part.GetHpLevelUpAmount(part.m_Level));
  ShowGain("energy/gain", isWeapon || part.m_PartType == EPartSlot::Chip ? "-" : "+",
           part.GetEnergyLevelUpAmount(level) - part.GetEnergyLevelUpAmount(part.m_Level));
  return preview.m_LevelAdd;
}

// A gain of 0 or less hides the label.
void PartUI::ShowGain(std::string_view item, const char* sign, int gain) const {
  Show(item, gain > 0);
  m_Layout->Find<Label>(item)->SetText(sign + FormatThousands(gain));
}

void PartUI::HideVisualizeUpgradePart() {
  m_Layout->Find<Image>("expPreview")->SetFill(0);
  for (const char* label : kGainLabels) Show(label, false);
  Show("expBar", true);
}

// A part at its highest level or a locked one keeps its quick fuse buttons, as ShowFuseIndicator
// shows either those or the indicator.
void PartUI::IsDraggingPartUI(bool isPartLocked) {
  if (m_PartData && !m_PartData->IsMaxLevel() && !isPartLocked) ShowFuseIndicator(true);
}

void PartUI::ShowFuseIndicator(bool isShown) const {
  Show("fuseIndicator", isShown);
  Show("quickFuseButtons", !isShown);
}

}  // namespace clank
