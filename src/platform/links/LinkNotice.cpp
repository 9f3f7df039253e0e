/*
 * Tells the player, over the running game, that an address could not be opened: the application
 * calls Show through the handler that Install sets, and Show loads the notice and words it for a
 * mail or a page.
 */
#include "platform/links/LinkNotice.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace clank {
namespace {

class LinkNoticeScreen final : public Component {
 public:
  void Awake() override {
    Find<Button>("close")->OnClick(this, [this] { Node().Destroy(); });
    Find<Button>("ok")->OnClick(this, [this] { Node().Destroy(); });
  }
};

/// A mail's subject and body are of no use to read off the screen.
std::string Shown(const std::string& url) {
  // A link such as mailto:NAME?subject=Hi is cut to mailto:NAME. Without a question mark find
  // gives npos, and substr keeps the whole text. A web address keeps its query, which may decide
  // the page.
  return url.starts_with("mailto:") ? url.substr(0, url.find('?')) : url;
}

}  // namespace

void LinkNotice::Install() {
  Application::SetUnopenedUrlHandler(Show);
}

void LinkNotice::Show(const std::string& url) {
  const bool isMail = url.starts_with("mailto:");
  auto& notice = Layout::Load<LinkNoticeScreen>(Scene::Persistent(), "platform/LinkNotice",
                                                {{"titleTerm", isMail ? "No mail program" : "No browser"}});
  notice.Find<Label>("message")->SetTerm(isMail ? Term("Nothing here can write the mail. Write to this address:")
                                                : Term("Nothing here can open the page. Its address is:"));
  notice.Find<Label>("address")->SetText(Shown(url));
}

}  // namespace clank
