/*
 * Shows each frame by setting properties on a QML scene. View::Open makes a QtView under the
 * stage's world layer and attaches a callback to the Draw phase, which passes Show a gathered
 * DrawList, or an empty one while the view is covered. Show places the camera and lights, takes
 * pooled items for meshes and captions, refills the one sprite geometry and hides the items left
 * over. Mesh geometry is uploaded at first use and kept until its mesh is gone.
 */
#include "engine/render/View.h"

#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuick3DTextureData>
#include <QQuickItem>
#include <QQuickWindow>
#include <array>
#include <map>

#include "engine/host/Host.h"
#include "engine/host/qt/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/qt/Geometry.h"
#include "engine/render/qt/ItemPool.h"
#include "engine/render/qt/Space.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace clank {
namespace {

using Columns = std::array<glm::vec4, 4>;

// One matrix property carries four vectors to the shaders, one in each column.
QMatrix4x4 ToMatrix(const Columns& columns) {
  QMatrix4x4 matrix;
  for (int i = 0; i < 4; ++i) matrix.setColumn(i, {columns[i].x, columns[i].y, columns[i].z, columns[i].w});
  return matrix;
}

/// The shaders take a screen colour's square for its linear light.
glm::vec4 Linear(const Color& color, float intensity = 1, float w = 0) {
  return {Vec3(color) * Vec3(color) * intensity, w};
}

// The light's direction is the way it shines; the shaders get the opposite, from the surface to
// the light.
glm::vec4 WayTo(const DrawList::DirectionalLight& light) {
  return {ToQtSpace(-light.direction), 0};
}

// `name` has to be a property that holds an object, as the pointer is followed without a check.
QObject& Member(const QObject& object, const char* name) {
  return *object.property(name).value<QObject*>();
}

/// Whether the text holds an emoji or another picture in colour. Qt would crash if asked to outline one.
bool HasColourGlyphs(const QString& text) {
  // Most emoji take two units in UTF-16, so the text is compared by whole code points. 0xFE0F has
  // no shape of its own: it asks for the coloured form of the character before it.
  for (const char32_t letter : text.toUcs4()) {
    if (letter >= 0x1F000 || (letter >= 0x2600 && letter <= 0x27BF) || letter == 0xFE0F) return true;
  }
  return false;
}

// The renderer's name can be asked for only while an OpenGL context is current; without one the
// answer is false.
bool IsSoftwareRasteriser() {
  const QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return false;
  const QByteArray name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
  return name.contains("llvmpipe") || name.contains("softpipe");
}

/// Shows a DrawList through scene/View.qml.
class QtView final : public QObject {
 public:
  QtView();

  void Show(const DrawList& list);

 private:
  struct UploadedPart {
    // Held weakly, so that this cache does not keep a mesh alive and can tell when it has gone.
    std::weak_ptr<const Mesh> mesh;
    QQuick3DGeometry* geometry = nullptr;
  };

  QVariantMap PartProperties(bool seeThrough) const;
  void ShowCamera(const Camera& camera);
  void ShowLights(const DrawList& list);
  void ShowMesh(const DrawList::MeshPart& part);
  void ShowCaption(const DrawList::Caption& caption);
  QQuick3DGeometry* GeometryOf(const DrawList::MeshPart& part);
  void DropDeadGeometry();

  // Members are initialised in this order, and m_Root, m_Meshes and the pools each use ones before
  // them, so the order must stay.
  ItemPool m_Roots;
  QObject& m_Root;
  QQuick3DObject* m_Meshes;
  ItemPool m_Solids;
  ItemPool m_SeeThroughs;
  ItemPool m_Captions;
  QQuick3DGeometry* m_Sprites;
  // Keyed by the mesh's address and the slot. A new mesh may get a dead one's address, so dead
  // entries have to go before a frame looks anything up.
  std::map<std::pair<const Mesh*, std::size_t>, UploadedPart> m_Uploaded;
};

QtView::QtView()
    : m_Roots("View.qml", *this, {{"parent", QVariant::fromValue(&Stage::WorldLayer())}}),
      m_Root(m_Roots.Take()),
      m_Meshes(qobject_cast<QQuick3DObject*>(&Member(m_Root, "meshes"))),
      m_Solids("MeshPart.qml", *m_Meshes, PartProperties(false)),
      m_SeeThroughs("MeshPart.qml", *m_Meshes, PartProperties(true)),
      m_Captions("Caption.qml", m_Root, {{"parent", QVariant::fromValue(&m_Root)}}),
      m_Sprites(new QQuick3DGeometry(m_Meshes)) {
  // The world layer deletes the view along with itself, which Open's QPointer notices.
  setParent(&Stage::WorldLayer());
  FillWithSprites(*m_Sprites, {});  // The window may draw itself before the first Show.
  Member(m_Root, "sprites").setProperty("geometry", QVariant::fromValue(m_Sprites));

  const SpriteAtlas atlas = SpriteAtlas::Paint();
  auto* texture = new QQuick3DTextureData(m_Meshes);
  texture->setSize({atlas.width, atlas.height});
  texture->setFormat(QQuick3DTextureData::RGBA8);
  texture->setTextureData({reinterpret_cast<const char*>(atlas.pixels.data()), std::ssize(atlas.pixels)});
  Member(m_Root, "atlas").setProperty("textureData", QVariant::fromValue(texture));

  // Runs once, after a picture has been rendered, as the renderer is not known while the view is
  // being built.
  connect(
      &Stage::Window(), &QQuickWindow::afterRendering, this,
      [this] { m_Root.setProperty("multisampled", !IsSoftwareRasteriser()); }, Qt::SingleShotConnection);
}

// The constructor calls this while it is still initialising members, so it may use only m_Meshes
// and m_Root, which are set by then.
QVariantMap QtView::PartProperties(bool seeThrough) const {
  return {
      {"parent", QVariant::fromValue(m_Meshes)}, {"view", QVariant::fromValue(&m_Root)}, {"seeThrough", seeThrough}};
}

void QtView::Show(const DrawList& list) {
  // Without a camera the whole scene is hidden through its root, and the pools and geometry stay
  // as they were.
  m_Root.setProperty("visible", list.camera != nullptr);
  if (!list.camera) return;
  DropDeadGeometry();
  ShowCamera(*list.camera);
  ShowLights(list);
  for (const DrawList::MeshPart& part : list.meshes) ShowMesh(part);
  for (const DrawList::Caption& caption : list.captions) ShowCaption(caption);
  FillWithSprites(*m_Sprites, list);
  // Comes after the last Take of the frame, since it also rewinds the pools for the next one.
  for (ItemPool* pool : {&m_Solids, &m_SeeThroughs, &m_Captions}) pool->HideRest();
}

void QtView::ShowCamera(const Camera& camera) {
  QObject& eye = Member(m_Root, "camera");
  PlaceNode(eye, {camera.Node().Position(), camera.Node().Rotation()});
  eye.setProperty("fieldOfView", camera.FittedFieldOfView());
  eye.setProperty("clipNear", Camera::kNearPlane);
  eye.setProperty("clipFar", Camera::kFarPlane);
}

void QtView::ShowLights(const DrawList& list) {
  const Atmosphere& air = list.atmosphere;
  // The fourth components of the first two columns would be idle, so they carry the fog's start
  // and end.
  m_Root.setProperty("air", ToMatrix({Linear(air.zenith, 1, air.fogStart), Linear(air.horizon, 1, air.fogEnd),
                                      Linear(air.ambientAbove), Linear(air.ambientBelow)}));
  m_Root.setProperty("vignette", air.vignette);
  m_Root.setProperty("suns", ToMatrix({WayTo(list.key), Linear(list.key.color, list.key.intensity), WayTo(list.rim),
                                       Linear(list.rim.color, list.rim.intensity)}));
  // Each point light fills one column of the two matrices, so there can be no more lights than
  // columns. Columns left over stay 0, which is black.
  static_assert(Light::kMaxPointLights == std::tuple_size_v<Columns>);
  Columns places{};
  Columns colors{};
  for (std::size_t i = 0; i < list.points.size(); ++i) {
    const DrawList::PointLight& light = list.points[i];
    // The shader gets the inverse square of the range: 0.0625 for a range of 4. Multiplied by a
    // squared distance, it gives 1 at the edge of the range.
    places[i] = {ToQtSpace(light.position), 1 / (light.range * light.range)};
    colors[i] = Linear(light.color, light.intensity);
  }
  m_Root.setProperty("pointPlaces", ToMatrix(places));
  m_Root.setProperty("pointColors", ToMatrix(colors));
}

void QtView::ShowMesh(const DrawList::MeshPart& part) {
  const Material& material = part.material;
  // The two pools differ in `seeThrough`, which is set when an item is made, so a model never
  // changes from one kind to the other.
  QObject& model = (material.IsSeeThrough() ? m_SeeThroughs : m_Solids).Take();
  PlaceNode(model, part.pose);
  model.setProperty("geometry", QVariant::fromValue(GeometryOf(part)));
  // A mirrored model has its triangles inside out. Scales of (-1, 1, 1) mirror, but (-1, -1, 1) is
  // only a half turn, and the product tells them apart.
  model.setProperty("mirrored", part.pose.scale.x * part.pose.scale.y * part.pose.scale.z < 0);

  Columns paints = {Tinted(material.primary, material.primaryTint), Tinted(material.secondary, material.secondaryTint),
                    material.metal, material.glow};
  // This tint covers all four paints, on top of the tints that the first two have of their own.
  for (Color& paint : paints) paint *= material.colorTint;
  model.setProperty("paints", ToMatrix(paints));
  model.setProperty("finish", QVector4D(material.gloss, material.opacity, material.additive ? 1 : 0,
                                        material.IsSeeThrough() ? 1 : 0));
  model.setProperty("belt", QVector2D(material.stripes, material.textureOffset.y));
}

void QtView::ShowCaption(const DrawList::Caption& caption) {
  const qreal scale = Stage::WorldLayer().width() / Screen::Width();
  QObject& text = m_Captions.Take();
  const QString letters = QString::fromStdString(caption.text);
  text.setProperty("text", letters);
  text.setProperty("outlined", !HasColourGlyphs(letters));
  text.setProperty("color", QColor::fromRgbF(caption.color.r, caption.color.g, caption.color.b, caption.color.a));
  // Screen counts y from the bottom and Qt from the top. On a screen 1080 high with a scale of
  // 0.5, a y of 1000 becomes (1080 - 1000) * 0.5 = 40.
  text.setProperty("center", QPointF(caption.center.x, Screen::Height() - caption.center.y) * scale);
  text.setProperty("letterHeight", caption.height * scale);
}

QQuick3DGeometry* QtView::GeometryOf(const DrawList::MeshPart& part) {
  // A missing key adds an entry without geometry, which marks it as new. A mesh is uploaded just
  // that once, so later changes to its vertices would not be seen.
  UploadedPart& uploaded = m_Uploaded[{part.mesh.get(), part.slot}];
  if (!uploaded.geometry) {
    uploaded = {part.mesh, new QQuick3DGeometry(m_Meshes)};
    FillWithMesh(*uploaded.geometry, *part.mesh, part.slot);
  }
  return uploaded.geometry;
}

void QtView::DropDeadGeometry() {
  std::erase_if(m_Uploaded, [](const auto& entry) {
    const bool isDead = entry.second.mesh.expired();
    // Not deleted at once, because a model from the last picture may still refer to it.
    if (isDead) entry.second.geometry->deleteLater();
    return isDead;
  });
}

// Kept outside the view, so it can be set before Open and outlasts a view that is replaced. The
// callback reads it at each Draw.
bool isCovered = false;

}  // namespace

void View::SetCovered(bool covered) {
  isCovered = covered;
}

bool View::IsCovered() {
  return isCovered;
}

// May be called again: it does nothing while a view exists, and makes a new one if the old was
// deleted.
void View::Open() {
  static QPointer<QtView> view;
  static bool isAttached = false;
  if (view || !Host::HasWindow()) return;
  view = new QtView;
  // The callback reads the static pointer and so serves later views too. Attached twice, it would
  // show every frame twice.
  if (std::exchange(isAttached, true)) return;
  Scene::Attach(FramePhase::Draw, [] {
    if (view) view->Show(isCovered ? DrawList{} : DrawList::Gather());
  });
}

}  // namespace clank
