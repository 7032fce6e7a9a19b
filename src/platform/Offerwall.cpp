/*
 * Keeps a currency balance in a JSON file and runs the timed steps around it. Placement and
 * balance requests only set state; Update later counts down the placements and answers the balance
 * requests through the handlers. Earning and spending both read the file, work out the new balance
 * and write it back at once, then refresh the panel's text. Nothing caches the balance, and an
 * unreadable file stops a payment or spend before anything is written.
 */
#include "platform/Offerwall.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

void Offerwall::Connect(const std::string& sdkKey, bool dataFolderUsable) {
    connected_ = !sdkKey.empty() && dataFolderUsable;
    if (!connected_) Log::Warning("Offerwall: not connected (no key or no usable data folder)");
}

Offerwall::Placement* Offerwall::CreatePlacement(const std::string& name) {
    // The map owns each placement through a pointer, so the address handed out holds as more names
    // are added.
    std::unique_ptr<Placement>& p = placements_[name];
    if (!p) {
        p = std::make_unique<Placement>();
        p->name = name;
    }
    return p.get();
}

void Offerwall::RequestContent(Placement* placement) {
    // A placement already waiting keeps its countdown; asking again does not restart it.
    if (!placement || !connected_ || placement->ready || placement->requested) return;
    placement->requested = true;
    placement->secondsToReady = contentSeconds;
}

bool Offerwall::ShowContent(Placement* placement) {
    if (!IsContentReady(placement) || !panel) return false;
    panel->SetActive(true);
    panel->SetAsLastSibling();
    WriteBalanceText();
    return true;
}

void Offerwall::CloseOfferwall() {
    if (panel) panel->SetActive(false);
}

bool Offerwall::TakeBackKey() {
    if (!panel || !panel->ActiveInHierarchy()) return false;
    CloseOfferwall();
    return true;
}

bool Offerwall::CompleteOffer(std::size_t k) {
    if (k >= offers.size()) return false;
    const std::optional<int> balance = ReadBalance();
    if (!balance) {
        Log::Warning("Offerwall: the balance file cannot be read; the offer was not paid");
        return false;
    }
    // Compared as room left, since the sum itself could overflow int: at a balance of 2147483640
    // the room is 7, so an offer of 40 stores 2147483647.
    const int room = std::numeric_limits<int>::max() - *balance;
    const bool paid = WriteBalance(offers[k].units > room ? std::numeric_limits<int>::max() : *balance + offers[k].units);
    WriteBalanceText();
    return paid;
}

int Offerwall::AddBalanceResponseHandler(BalanceHandler handler) {
    handlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void Offerwall::RemoveBalanceResponseHandler(int token) {
    std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

void Offerwall::GetCurrencyBalance() {
    if (connected_) balanceRequests_ += 1;
}

bool Offerwall::SpendCurrency(int amount) {
    const std::optional<int> balance = ReadBalance();
    if (!balance || amount < 0 || amount > *balance) {
        Log::Warning("Offerwall: spend of " + std::to_string(amount) + " refused");
        return false;
    }
    const bool spent = WriteBalance(*balance - amount);
    WriteBalanceText();
    return spent;
}

std::optional<int> Offerwall::ReadBalance() {
    const std::string path = Files::PathOf(kBalanceFile);
    // A missing file is a balance of 0, but a damaged one gives nullopt, so that callers refuse
    // rather than overwrite it.
    if (!Files::Exists(path)) return 0;
    const std::optional<std::string> text = Files::ReadText(path);
    if (!text) return std::nullopt;
    // With exceptions off, bad JSON parses to a discarded value, which fails the is_object test
    // below.
    const nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
    if (!record.is_object() || !record.contains("balance") || !record["balance"].is_number_integer())
        return std::nullopt;
    const auto balance = record["balance"].get<long long>();
    if (balance < 0 || balance > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(balance);
}

bool Offerwall::WriteBalance(int balance) {
    const nlohmann::json record = {{"currency", kCurrency}, {"balance", balance}};
    const bool written = Files::WriteAtomic(Files::PathOf(kBalanceFile), record.dump(2) + "\n");
    if (!written) Log::Warning("Offerwall: the balance file could not be written");
    return written;
}

void Offerwall::Update() {
    const float dt = engine() ? engine()->deltaTime() : 0.0f;
    for (auto& [name, p] : placements_) {
        if (!p->requested || p->ready) continue;
        p->secondsToReady -= dt;
        if (p->secondsToReady <= 0.0f) p->ready = connected_;
        // Losing the connection mid-wait drops the request, so the placement can be requested
        // again after reconnecting; one already ready stays ready.
        if (!connected_) p->requested = false;
    }
    // Each request answered with the balance as it stands when its answer goes out, so a spend made
    // by one answer's handler shows in the next.
    for (; balanceRequests_ > 0; --balanceRequests_) {
        const std::optional<int> balance = ReadBalance();
        if (!balance) {
            Log::Warning("Offerwall: the balance file cannot be read");
            // The loop still counts this request down: it is dropped, not retried.
            continue;
        }
        // Iterates a copy, as a handler may add or remove handlers; one removed during this round
        // is still called.
        const auto handlers = handlers_;
        for (const auto& [token, handler] : handlers) handler(kCurrency, *balance);
    }
}

void Offerwall::WriteBalanceText() {
    if (!balanceText) return;
    const std::optional<int> balance = ReadBalance();
    balanceText->text = balance ? "Your balance: " + std::to_string(*balance) + " " + kCurrency
                                : "Your balance cannot be read";
}

}  // namespace platform
