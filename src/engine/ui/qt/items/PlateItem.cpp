/*
 * Draws a plate as one mesh of coloured triangles. updatePaintNode takes a convex polygon from
 * Outline, lists rings of colour from the innermost outwards and has Triangulate place a copy of
 * the polygon for each ring. A fan fills the innermost ring and strips of quads join neighbouring
 * rings, so border, soft edge and glow come from vertex colours alone. The order of the rings
 * matters, since each is joined to the one after it.
 */
#include "engine/ui/qt/items/PlateItem.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QVector2D>
#include <vector>

namespace clank {
namespace {

// Each change of colour is spread over twice this many pixels, which is what smooths the edges.
constexpr qreal kFeather = 0.7;
// A glow has dropped to this share of its strength at this share of its reach.
constexpr qreal kGlowKnee = 0.35;

/// The outline, moved outwards by `offset`. Colours blend from each ring to the next.
struct Ring {
  // Negative values lie inside the outline.
  qreal offset;
  QColor color;
  qreal opacity = 1;
  qreal shade = 0;
};

// The part of a convex polygon that is not beyond the line through `origin` that faces `normal`.
QPolygonF KeepBehind(const QPolygonF& polygon, QPointF origin, QPointF normal) {
  QPolygonF kept;
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    const QPointF from = polygon[i];
    const QPointF to = polygon[(i + 1) % polygon.size()];
    const qreal fromBeyond = QPointF::dotProduct(from - origin, normal);
    const qreal toBeyond = QPointF::dotProduct(to - origin, normal);
    if (fromBeyond <= 0) kept << from;
    // With `from` at -3 and `to` at 1, the crossing lies -3 / (-3 - 1) = 0.75 of the way along.
    // The strict comparison keeps a corner that is exactly on the line from being added twice.
    if (fromBeyond * toBeyond < 0) kept << from + (to - from) * fromBeyond / (fromBeyond - toBeyond);
  }
  return kept;
}

// Of a run of corners that nearly coincide, the last is kept. A cut of 0 makes such pairs, and the
// edge between them would have no normal for Mitre.
QPolygonF WithoutRepeats(const QPolygonF& polygon) {
  constexpr qreal kShortestEdge = 0.01;
  QPolygonF kept;
  for (qsizetype i = 0; i < polygon.size(); ++i) {
    if ((polygon[i] - polygon[(i + 1) % polygon.size()]).manhattanLength() > kShortestEdge) kept << polygon[i];
  }
  return kept;
}

// Where a corner goes when both of its edges move outwards by 1.
QPointF Mitre(const QPolygonF& outline, qsizetype corner) {
  // With y pointing down and a clockwise outline, (y, -x) points outwards: the top edge (1, 0)
  // gives (0, -1), which is up.
  const auto normalAfter = [&](qsizetype i) {
    const QPointF edge = outline[(i + 1) % outline.size()] - outline[i % outline.size()];
    return QVector2D(QPointF(edge.y(), -edge.x())).normalized().toPointF();
  };
  const QPointF before = normalAfter(corner + outline.size() - 1);
  const QPointF after = normalAfter(corner);
  constexpr qreal kSharpest = 0.2;
  // At a right angle the normals (0, -1) and (1, 0) give (1, -1), which moves both edges by 1. The
  // lower limit on the divisor keeps a very sharp corner from shooting far out.
  return (before + after) / qMax(1 + QPointF::dotProduct(before, after), kSharpest);
}

// The material expects colours already multiplied by alpha. Shade darkens the colour and leaves
// alpha as it is: red 200 at alpha 0.5 and shade 0.5 becomes 50 at the bottom.
void SetVertex(QSGGeometry::ColoredPoint2D& vertex, QPointF at, const Ring& ring, qreal depth) {
  const qreal alpha = ring.color.alphaF() * ring.opacity;
  const qreal light = alpha * (1 - ring.shade * qBound(0.0, depth, 1.0));
  const auto byte = [](qreal value) { return static_cast<uchar>(qBound(0, qRound(value), 255)); };
  vertex.set(static_cast<float>(at.x()), static_cast<float>(at.y()), byte(ring.color.red() * light),
             byte(ring.color.green() * light), byte(ring.color.blue() * light), byte(255 * alpha));
}

void Triangulate(QSGGeometry& geometry, const QPolygonF& outline, const std::vector<Ring>& rings, qreal height) {
  const int corners = static_cast<int>(outline.size());
  const int vertices = corners * static_cast<int>(rings.size());
  // Eight corners and two rings make 16 vertices, with 18 indices for the fan and 48 for the
  // strip.
  geometry.allocate(vertices, 3 * (corners - 2) + 6 * (vertices - corners));

  const QRectF bounds = outline.boundingRect();
  const qreal deepestInset = qMin(bounds.width(), bounds.height()) / 2;
  for (int corner = 0; corner < corners; ++corner) {
    const QPointF mitre = Mitre(outline, corner);
    int vertex = corner;
    for (const Ring& ring : rings) {
      const QPointF at = outline[corner] + mitre * qMax(ring.offset, -deepestInset);
      SetVertex(geometry.vertexDataAsColoredPoint2D()[vertex], at, ring, at.y() / height);
      vertex += corners;
    }
  }

  quint16* index = geometry.indexDataAsUShort();
  const auto add = [&](std::initializer_list<int> indices) {
    index = std::copy(indices.begin(), indices.end(), index);
  };
  for (int corner = 2; corner < corners; ++corner) add({0, corner - 1, corner});
  for (int inner = 0; inner < vertices - corners; ++inner) {
    // The next corner wraps around within its own ring: with 8 corners, 15 is followed by 8.
    const int next = inner - inner % corners + (inner + 1) % corners;
    add({inner, inner + corners, next, next, inner + corners, next + corners});
  }
}

QSGGeometryNode* MakeNode() {
  auto* const node = new QSGGeometryNode;
  node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
  node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
  node->setMaterial(new QSGVertexColorMaterial);
  // With these flags, deleting the node in updatePaintNode frees its geometry and material too.
  node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
  return node;
}

}  // namespace

void PlateItem::componentComplete() {
  GraphicItem::componentComplete();
  connect(this, &PlateItem::shapeChanged, this, &QQuickItem::update);
}

QPolygonF PlateItem::Outline() const {
  const qreal w = width() - qAbs(m_Slant);
  const qreal h = height();
  // A cut longer than half the shorter side would cross its neighbour.
  const qreal major = qMin(m_Cut, qMin(w, h) / 2);
  const qreal minor = qMin(m_MinorCut, qMin(w, h) / 2);
  QPolygonF outline(
      {{0, major}, {major, 0}, {w - minor, 0}, {w, minor}, {w, h - major}, {w - major, h}, {minor, h}, {0, h - minor}});
  // Trimmed before the slant is applied, so that the trimmed edge leans like the sides.
  if (!IsFull()) {
    const QRectF filled = FilledPartOf({0, 0, w, h});
    outline = KeepBehind(KeepBehind(outline, filled.topLeft(), {-1, 0}), filled.topLeft(), {0, -1});
    outline = KeepBehind(KeepBehind(outline, filled.bottomRight(), {1, 0}), filled.bottomRight(), {0, 1});
  }
  // A slant of 10 moves the top by 10 and the bottom by 0; a slant of -10 does the reverse, so x
  // never falls below 0.
  for (QPointF& corner : outline) corner.rx() += qMax(m_Slant, 0.0) - m_Slant * corner.y() / h;
  return WithoutRepeats(outline);
}

QSGNode* PlateItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  const QPolygonF outline = HasAnythingToDraw() ? Outline() : QPolygonF();
  if (outline.size() < 3) {
    delete old;
    return nullptr;
  }

  // With a border of 2 and a glow of 10 the offsets are -2.7, -1.3, -0.7, 0.7, 4.2 and 10.7.
  std::vector<Ring> rings{{.offset = -m_BorderWidth - kFeather, .color = m_Color, .shade = m_Shade}};
  if (m_BorderWidth > 0) {
    rings.push_back({.offset = qMin(kFeather - m_BorderWidth, -kFeather), .color = m_BorderColor, .shade = m_Shade});
    rings.push_back({.offset = -kFeather, .color = m_BorderColor, .shade = m_Shade});
  }
  rings.push_back({.offset = kFeather, .color = m_GlowColor, .opacity = m_Glow > 0 ? 1.0 : 0.0});
  if (m_Glow > 0) {
    rings.push_back({.offset = kFeather + m_Glow * kGlowKnee, .color = m_GlowColor, .opacity = kGlowKnee});
    rings.push_back({.offset = kFeather + m_Glow, .color = m_GlowColor, .opacity = 0});
  }

  QSGGeometryNode* const node = old ? static_cast<QSGGeometryNode*>(old) : MakeNode();
  Triangulate(*node->geometry(), outline, rings, height());
  node->markDirty(QSGNode::DirtyGeometry);
  return node;
}

}  // namespace clank
