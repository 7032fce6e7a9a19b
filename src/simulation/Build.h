#pragma once
// An improvement or exhibit. The purchases come with the improvements; the offline cap they share
// is here already, at its base of two hours.
#include "platform/Component.h"

class Build : public platform::Component {
public:
    static inline int maxIdleTime = 7200;  // seconds
    static void ResetStatics() { maxIdleTime = 7200; }
};
