// For scripts that check an installed program: with ORVANEL_QUIT_AFTER_START=1 in the
// environment the program prints how its start checks ended ("orvanel: started: ready")
// and quits as soon as its event loop runs. Without the variable nothing happens.
#pragma once

#include "app/start_checks.h"

namespace orv {

void QuitAfterStartWhenAsked(StartResult result);

}  // namespace orv
