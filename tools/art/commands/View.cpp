/*
 * Draws models by name, each on a fresh subject and from each of the angles asked for. ModelsNamed
 * first turns folders into the models they hold; ViewModels then builds, runs and shoots them in
 * that order. A model whose recipe fails gets no picture, while the others are still drawn.
 */
#include "art/main/Command.h"
#include "art/studio/Sheet.h"
#include "engine/base/Log.h"
#include "engine/model/Model.h"
#include "engine/storage/Content.h"

namespace clank::art {
namespace {

constexpr std::string_view kFolder = "models/";
constexpr std::string_view kExtension = ".json";

/// The models that the names stand for: each is a model, or a folder of them.
std::vector<std::string> ModelsNamed(const std::vector<std::string>& names) {
  std::vector<std::string> models;
  for (const std::string& name : names) {
    const std::vector<std::string> files = Content::List(std::string(kFolder) + name, kExtension);
    // No files under the name means that it is not a folder, so it is passed on as a model.
    if (files.empty()) models.push_back(name);
    for (const std::string& file : files) {
      // For example, models/a/b.json becomes a/b, the form that Model::Instantiate is given.
      models.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size()));
    }
  }
  return models;
}

void ViewModels(Studio& studio, const Request& request) {
  const int side = request.size > 0 ? request.size : 320;
  const std::vector<std::string> angles = request.angles.empty() ? std::vector<std::string>{"hero"} : request.angles;
  Sheet sheet(request.columns);
  for (const std::string& model : ModelsNamed(request.names)) {
    try {
      Model::Instantiate(studio.NewSubject(), model);
    } catch (const ContentError& error) {
      // The tool's main function listens for errors, so this also turns its exit code into a
      // failure.
      Log::Error("{}", error.what());  // One run reports every bad recipe.
      continue;
    }
    studio.Run(request.time);
    for (const std::string& angle : angles) {
      studio.Frame(Angle::Parse(angle), {side, side});
      sheet.Add(studio.Shoot({side, side}), angles.size() > 1 ? fmt::format("{} ({})", model, angle) : model);
    }
  }
  sheet.Save(request.out.empty() ? "view.png" : request.out);
}

const Command kView("view", "Draws models, or whole folders of them, in a grid", ViewModels);

}  // namespace
}  // namespace clank::art
