#include "engine/render/View.h"

namespace clank {

void View::Open() {}

}  // namespace clank
