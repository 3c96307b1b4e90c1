/*
 * Adds the components of the win and fail screens, with their buttons and helpers, to the type
 * registry it is given. Each one is named explicitly, so a new component of these screens needs
 * its header and a line here.
 */
#include "screens/results/ResultTypes.h"

#include "engine/core/TypeRegistry.h"
#include "screens/results/ContinueButtons.h"
#include "screens/results/ContinueNeeds.h"
#include "screens/results/LeavingButtons.h"
#include "screens/results/MessageByLevelType.h"
#include "screens/results/ViewFail.h"
#include "screens/results/ViewFailCounter.h"
#include "screens/results/ViewFailCounterAd.h"
#include "screens/results/ViewFailGameModeEndless.h"
#include "screens/results/ViewFailGameModeStory.h"
#include "screens/results/ViewWin.h"
#include "screens/results/ViewWinAutoNext.h"
#include "screens/results/ViewWinIndex.h"
#include "screens/results/ViewWinPhaseDecor.h"
#include "screens/results/ViewWinPhaseFruit.h"
#include "screens/results/ViewWinPhaseFruitDouble.h"
#include "screens/results/ViewWinPhaseTime.h"
#include "screens/results/ViewWinPhaseToken.h"
#include "screens/results/ViewWinWithPhases.h"

namespace bb {

void RegisterResultTypes(TypeRegistry& types) {
    // FailScreen is not in the list: its Setup is pure virtual, so it cannot be instantiated, and
    // ViewFail and ViewFailCounter are added in its place. FailScreenActor is a plain struct held
    // inside FailScreen, not a component.
    types.Add<ViewWin>();
    types.Add<ViewWinWithPhases>();
    types.Add<ViewWinPhaseToken>();
    types.Add<ViewWinPhaseTime>();
    types.Add<ViewWinPhaseDecor>();
    types.Add<ViewWinPhaseFruit>();
    types.Add<ViewWinPhaseFruitDouble>();
    types.Add<ViewWinIndex>();
    types.Add<ElementIndex>();
    types.Add<ViewWinAutoNext>();
    types.Add<ViewFail>();
    types.Add<ViewFailGameModeStory>();
    types.Add<ViewFailCounter>();
    types.Add<ViewFailCounterAd>();
    types.Add<ButtonContinueWith>();
    types.Add<ButtonContinueWithoutLimit>();
    types.Add<ButtonContinueWithAd>();
    types.Add<ButtonReplay>();
    types.Add<ButtonMain>();
    types.Add<ButtonOpenRatingWithInfo>();
    types.Add<MessageByLevelType>();
    types.Add<ViewFailGameModeEndless>();
    types.Add<ContinueNeeds>();
}

} // namespace bb
