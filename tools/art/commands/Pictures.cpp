/*
 * Renders the card pictures for parts, weapons, chips and crates, and records a digest of the
 * sources behind them. Each drawing method notes the recipes and clips it uses, poses a new
 * subject in the studio, and saves the shot under the path that the game's image tables give. The
 * digests must be written last, since the list of sources grows while the pictures are drawn.
 */
#include <fmt/format.h>

#include <QCryptographicHash>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <set>

#include "art/main/Command.h"
#include "art/pictures/ChipPicture.h"
#include "art/pictures/Palette.h"
#include "art/studio/Mannequin.h"
#include "art/studio/Sheet.h"
#include "core/assets/CrateImage_ScriptableObject.h"
#include "core/assets/PartImage_ScriptableObject.h"
#include "core/parts/PartTables.h"
#include "engine/model/Model.h"
#include "engine/storage/Content.h"

namespace clank::art {
namespace {

constexpr QSize kPartSize{256, 256};
constexpr QSize kCrateSize{384, 384};
constexpr std::string_view kDigestFile = "pictures/sources.sha256";

constexpr Angle kCrateAngle{28, 18};
constexpr Angle kWeaponAngle{62, 14};
/// Tilted along the card's diagonal, a long weapon can be drawn larger.
constexpr float kWeaponPitch = -35;
// Body slots only; weapons and chips are posed by methods of their own.
constexpr std::pair<EPartSlot, Angle> kBodyAngles[] = {
    {EPartSlot::Head, {38, 8}}, {EPartSlot::Core, {32, 10}}, {EPartSlot::Arm, {58, 12}}, {EPartSlot::Leg, {42, 12}}};

/// The faint outline that stands for an empty slot.
QImage Ghost(QImage picture) {
  QPainter painter(&picture);
  // SourceIn keeps the picture's shape and replaces its colour: an opaque pixel gets alpha 90, a
  // half transparent one about 45, and an empty one stays empty. The picture therefore needs an
  // alpha channel.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(picture.rect(), QColor(150, 165, 190, 90));
  return picture;
}

/// Draws the pictures into a content folder, and notes the files that they were made from.
class Album {
 public:
  Album(Studio& studio, std::string folder) : m_Studio(studio), m_Folder(std::move(folder)) {}

  void DrawBodyParts() {
    // Noted once up front, apart from the family models below.
    UseModel("robots/Skeleton");
    for (const ECore model : EnumValues<ECore>()) {
      // None has no model of its own, so its card borrows the Medium one, which SavePart then
      // turns into an outline.
      const ECore family = model == ECore::None ? ECore::Medium : model;
      UseModel("robots/" + std::string(EnumName(family)));
      for (const auto& [kind, angle] : kBodyAngles) {
        // Each picture gets a new robot, so it wears just the one part.
        Mannequin robot(m_Studio.NewSubject());
        robot.Wear(kind, family);
        robot.Node().Find("ClavicleL")->SetActive(false);  // One arm fills a card better than two.
        const bool facesFront = model == ECore::None && kind != EPartSlot::Arm;
        SavePart(Shoot(facesFront ? Angle::Parse("front") : angle, kPartSize), kind, model);
      }
    }
  }

  void DrawWeapons() {
    for (const EWeapon weapon : EnumValues<EWeapon>()) {
      // The empty slot borrows the sword's shape, as body parts borrow Medium.
      const std::string name = "Weapon/" + std::string(EnumName(weapon == EWeapon::None ? EWeapon::Sword : weapon));
      UseModel(name);
      const EWeaponType type = PartTables::m_Data[weapon].m_WeaponType;
      const bool isShield = type == EWeaponType::Shield || type == EWeaponType::ENShield;
      // Shields stay upright and are seen from the default angle; other weapons are tilted and
      // seen from the side.
      Model::Instantiate(m_Studio.NewSubject(), name)
          .SetLocalRotation(isShield ? kNoRotation : Euler(kWeaponPitch, 0, 0));
      SavePart(Shoot(isShield ? Angle{} : kWeaponAngle, kPartSize), EPartSlot::Weapon, weapon);
    }
  }

  void DrawChips() {
    for (const EChip chip : EnumValues<EChip>()) {
      // None has no clip to note, but still gets a picture.
      if (chip != EChip::None) UseClip("robot/chips/" + std::string(EnumName(chip)));
      SavePart(ShootChip(m_Studio, chip, kPartSize.width()), EPartSlot::Chip, chip);
    }
  }

  void DrawCrates() {
    // A set, so that a picture shared by several crate types is drawn once. This crate is added by
    // hand, apart from those found by type.
    std::set<std::string> pictures{CrateImage_ScriptableObject::m_SkyWardenCrate};
    for (const ECrateType type : EnumValues<ECrateType>())
      pictures.insert(CrateImage_ScriptableObject::GetCrateSprite(type));
    for (const std::string& picture : pictures) {
      // The model is found by the picture's file name: a picture x/Gold.png is drawn from
      // crates/Gold.
      const std::string name = "crates/" + std::filesystem::path(picture).stem().string();
      UseModel(name);
      Model::Instantiate(m_Studio.NewSubject(), name);
      Save(Shoot(kCrateAngle, kCrateSize), picture);
    }
  }

  /// Written as sha256sum reads it, so that a test can tell when a picture is out of date.
  void SaveDigests() const {
    // The stream creates no folders, so the one for the digests must exist by now.
    std::ofstream file(m_Folder / kDigestFile);
    // The set is sorted and free of duplicates, so the same sources give the same lines in the
    // same order.
    for (const std::string& source : m_Sources) {
      const QByteArray text = QByteArray::fromStdString(Content::ReadText(source));
      file << QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().toStdString() << "  " << source
           << '\n';
    }
    // Output is buffered, so a failed open or write shows at the latest here.
    if (!file.flush()) throw std::runtime_error(fmt::format("Could not write {}", kDigestFile));
  }

 private:
  void UseModel(std::string_view name) {
    // The recipe is noted along with those it includes, since a change to either can alter the
    // picture.
    m_Sources.insert(Model::RecipePath(name));
    const ContentValue recipe = Content::Load(Model::RecipePath(name));
    if (!recipe.Has("include")) return;
    for (const ContentValue& include : recipe["include"].Items())
      m_Sources.insert(Model::RecipePath(include.As<std::string>()));
  }

  void UseClip(const std::string& name) {
    const std::string path = "clips/" + name + ".json";
    m_Sources.insert(path);
    const ContentValue clip = Content::Load(path);
    // Follows the bases one by one, noting each, so the chain has to end in a clip without a base.
    if (clip.Has("base")) UseClip(clip["base"].As<std::string>());
  }

  QImage Shoot(Angle angle, QSize size) {
    // Framing sets up the camera for this size, so it comes before the shot.
    m_Studio.Frame(angle, size);
    return m_Studio.ShootCutOut(size);
  }

  void Save(const QImage& picture, const std::string& path) const {
    SavePicture(WithPalette(picture), m_Folder / path);
  }

  // Works for any part enum with a None value, which stands for the empty slot and is saved as an
  // outline.
  template <class E>
  void SavePart(const QImage& picture, EPartSlot kind, E model) const {
    Save(model == E::None ? Ghost(picture) : picture,
         PartImage_ScriptableObject::PictureOf(kind, static_cast<int>(model)));
  }

  // Borrowed, so the studio must outlive the album.
  Studio& m_Studio;
  std::filesystem::path m_Folder;
  // Paths within the content, as Content::ReadText takes them, and not within the output folder.
  std::set<std::string> m_Sources;
};

void DrawPictures(Studio& studio, const Request& request) {
  // Without an output folder, the pictures go to content below the working directory.
  Album album(studio, request.out.empty() ? "content" : request.out);
  album.DrawBodyParts();
  album.DrawWeapons();
  album.DrawChips();
  album.DrawCrates();
  album.SaveDigests();
}

const Command kPictures("pictures", "Draws every part and crate into content/pictures", DrawPictures);

}  // namespace
}  // namespace clank::art
