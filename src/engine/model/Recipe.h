#pragma once

#include "engine/model/Model.h"
#include "engine/storage/Content.h"

namespace clank {

/// Builds the model that a recipe describes. Throws a ContentError that names the line at fault.
Model BuildModel(const ContentValue& recipe);

}  // namespace clank
