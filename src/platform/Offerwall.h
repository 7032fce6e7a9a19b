#pragma once
// The offerwall service, kept locally: the player's balance of the offerwall's currency lives in
// "offerwall.json" in the data folder ({"currency": name, "balance": units}, written atomically),
// and the offerwall itself is a panel of the scene where the player completes offers that add
// units to it. Another program may change the file between calls; every call reads it afresh.
//
// Calls as the game makes them: create a placement by name, ask whether its content is ready,
// request it (ready `contentSeconds` of game time later, while connected), show it (the panel);
// ask whether the service is connected (once set up with a key, on a usable data folder); request
// the balance, answered on a later frame, on the main thread, through every registered handler with
// the currency's name and the whole balance read when the answer goes out; spend units, taken from
// the file at once (refused, with a warning, beyond the balance or when the file cannot be read).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace platform {

class Offerwall : public Component {
public:
    static constexpr const char* kBalanceFile = "offerwall.json";
    static constexpr const char* kCurrency = "Zoo Points";

    struct Placement {
        std::string name;
        bool requested = false;
        float secondsToReady = 0.0f;
        bool ready = false;
    };
    // One offer of the panel: what the player does and the units it pays.
    struct Offer {
        std::string text;
        int units = 0;
    };
    using BalanceHandler = std::function<void(const std::string& currencyName, int balance)>;

    // The panel that shows the offers and the balance, one button per offer (scene data).
    ScreenObject* panel = nullptr;
    Text* balanceText = nullptr;
    std::vector<Offer> offers = {{"Name a baby animal", 5}, {"Take the keeper's quiz", 15}, {"Plan a zoo tour", 40}};
    float contentSeconds = 0.5f;

    // Connects when the key is set and the data folder can hold the balance file.
    void Connect(const std::string& sdkKey, bool dataFolderUsable);
    void SetConnected(bool connected) { connected_ = connected; }
    bool IsConnected() const { return connected_; }

    // The placement of that name (created once; the pointer stays valid).
    Placement* CreatePlacement(const std::string& name);
    bool IsContentReady(const Placement* placement) const { return placement && placement->ready; }
    void RequestContent(Placement* placement);
    // Shows the offers panel in front; false when the content is not ready.
    bool ShowContent(Placement* placement);
    void CloseOfferwall();
    // The back key while the offers panel shows closes it.
    bool TakeBackKey() override;
    // The player completes offer `k` on the panel: its units join the balance (up to the largest
    // balance the file holds).
    bool CompleteOffer(std::size_t k);

    int AddBalanceResponseHandler(BalanceHandler handler);
    void RemoveBalanceResponseHandler(int token);
    void GetCurrencyBalance();
    bool balanceRequestPending() const { return balanceRequests_ > 0; }
    bool SpendCurrency(int amount);

    // The balance as the file holds it: 0 when there is no file, empty when it cannot be read.
    static std::optional<int> ReadBalance();
    static bool WriteBalance(int balance);

    void Update() override;

private:
    void WriteBalanceText();

    bool connected_ = false;
    std::map<std::string, std::unique_ptr<Placement>> placements_;
    std::vector<std::pair<int, BalanceHandler>> handlers_;
    int nextToken_ = 1;
    int balanceRequests_ = 0;
};

}  // namespace platform
