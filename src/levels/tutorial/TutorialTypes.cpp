/*
 * Adds the help types of the tutorial, both the shared ones and those for single situations, to
 * the registry that the caller passes in. It keeps no state of its own, so a new help type needs
 * its own Add line here.
 */
#include "levels/tutorial/TutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "levels/tutorial/HelpFirstTimeInViewContentScroll.h"
#include "levels/tutorial/HelpFirstTimeOnLevelAutoSwipe.h"
#include "levels/tutorial/HelpHandForViewAndElement.h"
#include "levels/tutorial/HelpInfo.h"
#include "levels/tutorial/HelpTrigger.h"
#include "levels/tutorial/HelpTutorialAgent.h"
#include "levels/tutorial/HelpTutorialInput.h"

namespace bb {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<HelpInfo>();
    types.Add<HelpTrigger>();
    types.Add<HelpTutorialInput>();
    types.Add<HelpTutorialAgent>();
    types.Add<HelpFirstTimeInViewContentScroll>();
    types.Add<HelpFirstTimeOnLevelAutoSwipe>();
    types.Add<HelpHandForViewAndElement>();
}

} // namespace bb
