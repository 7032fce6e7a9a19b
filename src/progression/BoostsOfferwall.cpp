// The offerwall: the player's offerwall balance becomes gems, polled every 3 s, and the boosts
// panel's button opens the offers once their content has come.
#include <limits>

#include "platform/Log.h"
#include "platform/Offerwall.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "simulation/Money.h"

namespace {

// A balance that arrives is credited at the latest about this long after the previous request,
// plus the time the answer takes.
constexpr float kBalancePollSeconds = 3.0f;
constexpr float kContentCheckSeconds = 0.1f;
constexpr float kContentWaitLimit = 5.0f;

}  // namespace

void Boosts::RegisterOfferwallRoutines() {
    RegisterRoutine("TapjoyBalanceCheckFunction", [this] { return TapjoyBalanceCheckFunction(); });
    RegisterRoutine("TapJoyFunctionDelay", [this] { return TapJoyFunctionDelay(); });
}

void Boosts::OnEnable() {
    // Token 0 means no handler is registered. The test keeps a repeated enable from adding a
    // second handler, which would credit the same balance twice.
    if (!offerwall || balanceHandlerToken != 0) return;
    balanceHandlerToken = offerwall->AddBalanceResponseHandler(
        [this](const std::string& currencyName, int balance) { HandleGetCurrencyBalanceResponse(currencyName, balance); });
}

void Boosts::OnDisable() {
    if (!offerwall || balanceHandlerToken == 0) return;
    offerwall->RemoveBalanceResponseHandler(balanceHandlerToken);
    // Back to 0 so that the next OnEnable registers again.
    balanceHandlerToken = 0;
}

void Boosts::TapJoyReadCheck() {
    if (!offerwall) return;
    platform::Offerwall::Placement* placement = offerwall->CreatePlacement(kOfferwallPlacement);
    if (!offerwall->IsContentReady(placement)) offerwall->RequestContent(placement);
}

void Boosts::TapjoyBalanceCheckStart() { StartRoutineOnce("TapjoyBalanceCheckFunction"); }

platform::Routine Boosts::TapjoyBalanceCheckFunction() {
    for (;;) {
        // One request at a time: a second answer to the same units would pay them twice.
        if (offerwall && offerwall->IsConnected() && !offerwall->balanceRequestPending())
            offerwall->GetCurrencyBalance();
        // The wait stands outside the test, so the loop also yields when there is no offerwall or
        // no connection.
        co_await platform::Wait(kBalancePollSeconds);
    }
}

void Boosts::HandleGetCurrencyBalanceResponse(const std::string& /*currencyName*/, int balance) {
    platform::Log::Info("Balance Checked");
    if (balance <= 0) return;
    // The space left is compared instead of the sum, which could overflow. With 32-bit ints,
    // science at 2147483600 leaves room for 47, so a balance of 100 sets the maximum. This relies
    // on science not being negative.
    const int room = std::numeric_limits<int>::max() - Money::science;
    Money::science = balance > room ? std::numeric_limits<int>::max() : Money::science + balance;
    if (money) money->GemUpdate();
    // The whole balance is spent, even a part cut off by the cap, so that a later poll does not
    // credit it again.
    SpendBalance(balance);
}

void Boosts::SpendBalance(int amount) {
    if (offerwall) offerwall->SpendCurrency(amount);
}

void Boosts::TapJoyOfferWallOpen() { StartRoutineOnce("TapJoyFunctionDelay"); }

platform::Routine Boosts::TapJoyFunctionDelay() {
    if (!offerwall) co_return;
    platform::Offerwall::Placement* placement = offerwall->CreatePlacement(kOfferwallPlacement);
    if (!offerwall->IsContentReady(placement)) offerwall->RequestContent(placement);
    float elapsed = 0.0f;
    for (;;) {
        co_await platform::Wait(kContentCheckSeconds);
        elapsed += kContentCheckSeconds;
        if (offerwall->IsContentReady(placement)) {
            offerwall->ShowContent(placement);
            co_return;
        }
        // Readiness is tested first, so content that comes at the last step is still shown. The
        // elapsed time adds up the nominal waits, about fifty of them.
        if (elapsed > kContentWaitLimit) {
            platform::Show(tapjoyNoInternetPanel, true);
            co_return;
        }
    }
}
