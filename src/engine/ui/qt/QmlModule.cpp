#include "engine/ui/qt/QmlModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>
#include <map>

#include <QtGui/private/qfont_p.h>

#include "engine/host/qt/Stage.h"
#include "engine/storage/Content.h"
#include "engine/text/Localization.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiItem.h"

void qml_register_types_ClankItems();  // NOLINT(readability-identifier-naming): the build writes it.

namespace clank {
namespace {

constexpr std::string_view kFolder = "ui/";

/// Sends the layouts' qsTr() to Localization.
class TermTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }
  QString translate(const char* /*context*/, const char* term, const char* /*comment*/, int /*count*/) const override {
    const std::optional<std::string> text = Localization::TryTranslate(term);
    return text ? QString::fromStdString(*text) : QString();
  }
};

/// What is set up once for the Host's QML engine, and goes with it.
struct Setup final : QObject {
  explicit Setup(QQmlEngine& engine) : QObject(&engine) {
    qml_register_types_ClankItems();
    engine.addImportPath("qrc:/qml");
    QCoreApplication::installTranslator(new TermTranslator(this));

    QQmlComponent probe(&engine);
    probe.setData("import QtQml; import Clank; QtObject { property QtObject theme: Theme }", {});
    const std::unique_ptr<QObject> holder(probe.create());
    if (!holder) throw ContentError(probe.errorString().toStdString());
    theme = holder->property("theme").value<QObject*>();

    ChooseFonts();
    theme->setProperty("rightToLeft", Localization::IsRightToLeft());
    theme->setProperty("mirrored", Localization::CurrentLanguage().isRightToLeft);
  }

  /// Only the chosen language's script font goes before the game's fallbacks, so that a character shared by several
  /// scripts takes the form its readers expect (Japanese and Chinese write some of theirs differently) and no other
  /// script's font is opened for it. A letter that none of them has, such as in another language's own name on its
  /// button, comes from whichever installed font the system finds for its script.
  ///
  /// Qt keeps the font engines it has made, with the fallbacks of the time, and every text laid out keeps its own. So
  /// after a change the cache is emptied and the window told, which lays out every text again; the fonts themselves
  /// are still opened only for a letter that needs them.
  void ChooseFonts() const {
    const QString family = theme->property("font").toString();
    QStringList fallbacks;
    if (!Localization::CurrentLanguage().font.empty()) {
      fallbacks << QString::fromUtf8(Localization::CurrentLanguage().font);
    }
    fallbacks << theme->property("fallbackFonts").toStringList();
    const QStringList before = QFont::substitutes(family);
    if (before == fallbacks) return;
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, fallbacks);
    if (before.isEmpty()) return;  // Nothing has been drawn with other fallbacks.
    QFontCache::instance()->clear();
    emit qGuiApp->fontDatabaseChanged();
  }

  QObject* theme;
  std::map<std::string, QQmlComponent*> components;
};

Setup& TheSetup() {
  static QPointer<Setup> setup;
  if (!setup) setup = new Setup(Stage::Qml());
  return *setup;
}

QUrl UrlOf(const std::string& path) {
  const QString builtIn = ":/qml/Clank/" + QString::fromStdString(path.substr(kFolder.size()));
  if (QFile::exists(builtIn)) return {"qrc" + builtIn};
  return QUrl::fromLocalFile(QString::fromStdString(Content::Locate(path)));
}

}  // namespace

QQmlComponent& QmlModule::ComponentOf(const std::string& path) {
  // The components are the window's children, since they must go before the engine begins to.
  QQmlComponent*& component = TheSetup().components[path];
  if (!component) component = new QQmlComponent(&Stage::Qml(), UrlOf(path), &Stage::ScreenLayer());
  if (!component->isReady()) throw ContentError(path + ": " + component->errorString().trimmed().toStdString());
  return *component;
}

void QmlModule::Retranslate() {
  TheSetup().ChooseFonts();
  TheSetup().theme->setProperty("rightToLeft", Localization::IsRightToLeft());
  TheSetup().theme->setProperty("mirrored", Localization::CurrentLanguage().isRightToLeft);
  Stage::Qml().retranslate();
}

Color Theme::ColorOf(const char* name) {
  return UiItem(*TheSetup().theme).Get<Color>(name);
}

void Theme::SetUnderground(bool isUnderground) {
  UiItem(*TheSetup().theme).Set("underground", isUnderground);
}

}  // namespace clank
