#pragma once
// An improvement or exhibit. The purchases come with the improvements; the offline cap they share
// is here already, at its base of two hours, and the purchase count the achievements read.
#include "platform/Component.h"

class Build : public platform::Component {
public:
    static inline int maxIdleTime = 7200;  // seconds
    static void ResetStatics() { maxIdleTime = 7200; }

    int count = 0;  // purchases so far in this zoo
};
