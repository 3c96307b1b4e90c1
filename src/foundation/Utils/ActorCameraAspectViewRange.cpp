/*
 * Binds the four corners to their field names; no code here computes them, so they stay zero
 * unless described data sets them.
 */
#include "foundation/Utils/ActorCameraAspectViewRange.h"

namespace bb {

void ActorCameraAspectViewRange::Describe(Type<ActorCameraAspectViewRange>& type) {
    type.Field("_topLeft", &ActorCameraAspectViewRange::_topLeft)
        .Field("_topRight", &ActorCameraAspectViewRange::_topRight)
        .Field("_bottomLeft", &ActorCameraAspectViewRange::_bottomLeft)
        .Field("_bottomRight", &ActorCameraAspectViewRange::_bottomRight);
}

} // namespace bb
