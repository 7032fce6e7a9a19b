/*
 * Plays the part of an online achievement service on the local machine, with a JSON record in the
 * data folder as its account. Initialize loads the record into one process-wide state and Activate
 * then switches the service on. Authenticate and ReportProgress only queue closures;
 * DeliverResults runs them later, and they check the state as it is at that moment, change it,
 * write the record and call back. WriteRecord serializes the current state, so a change has to be
 * made before it is called. The state has no lock, so its callers have to share one thread.
 */
#include "platform/GameServices.h"

#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxFileBytes = 1 << 20;
// The record itself nests three containers: the document object, the achievements array and an
// entry object.
constexpr int kMaxDepth = 3;
constexpr std::size_t kMaxNameLength = 64;

// signedIn counts only while active is set, as IsSignedIn checks both. The player name outlives a
// sign-out, so the next sign-in takes it up again.
struct State {
    bool initialized = false;
    bool active = false;
    bool signedIn = false;
    std::string player;
    std::vector<GameServices::Achievement> achievements;
    std::vector<std::function<void()>> results;  // waiting for the next delivery
};

State& S() {
    static State s;
    return s;
}

void Debug(const std::string& call) {
    if (GameServices::debugLog) Log::Info("Game services: " + call);
}

// A JSON document of at most kMaxDepth nested containers and kMaxFileBytes; discarded otherwise.
json ParseBounded(const std::string& text) {
    if (text.size() > kMaxFileBytes) return json(json::value_t::discarded);
    bool tooDeep = false;
    // Returning false makes the parser drop only that value and read on, which would leave a
    // document with parts silently gone. The flag records that it happened, so the whole document
    // can be refused below.
    const auto bound = [&](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    // With exceptions off, a syntax error also comes back as a discarded value, so callers have
    // one failure to test for.
    json doc = json::parse(text, bound, /*allow_exceptions=*/false);
    return tooDeep ? json(json::value_t::discarded) : doc;
}

// A missing field and one of another type both read as empty, which callers treat as absent.
std::string StringField(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The local account's name: the system's login name, else "Player".
std::string LocalPlayerName() {
    for (const char* var : {"USER", "LOGNAME"}) {
        const char* v = std::getenv(var);
        if (v && *v) return std::string(v).substr(0, kMaxNameLength);
    }
    return "Player";
}

std::string RecordPath() { return Files::PathOf(GameServices::kRecordName); }

// Only a document that is no JSON object is refused as a whole; a field of the wrong type merely
// keeps its default. Entries are appended, so the list must be empty before the call, which
// Initialize ensures by running once per state.
bool ReadRecord(State& s) {
    const auto text = Files::ReadText(RecordPath());
    if (!text) return false;
    const json doc = ParseBounded(*text);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("Game services: the record is unreadable; starting signed out");
        return false;
    }
    s.player = StringField(doc, "player").substr(0, kMaxNameLength);
    auto signedIn = doc.find("signedIn");
    // A sign-in needs a name to go with it: "signedIn": true with an empty player loads as signed
    // out.
    s.signedIn = signedIn != doc.end() && signedIn->is_boolean() && signedIn->get<bool>() && !s.player.empty();
    auto list = doc.find("achievements");
    if (list == doc.end() || !list->is_array()) return true;
    for (const json& e : *list) {
        if (!e.is_object()) continue;
        GameServices::Achievement a;
        a.id = StringField(e, "id");
        if (a.id.empty()) continue;
        // Progress may be written as 50 or 50.5, but the unlock time and report count below must
        // be JSON integers: a count of 3.0 is ignored.
        if (auto p = e.find("progress"); p != e.end() && p->is_number()) a.progress = p->get<double>();
        if (auto u = e.find("unlocked"); u != e.end() && u->is_number_integer()) a.unlockedUtcTicks = u->get<std::int64_t>();
        if (auto r = e.find("reports"); r != e.end() && r->is_number_integer()) a.reports = r->get<int>();
        s.achievements.push_back(std::move(a));
    }
    return true;
}

bool WriteRecord() { return Files::WriteAtomic(RecordPath(), GameServices::RecordJson()); }

// Finds the entry or appends a new one. The reference points into the vector, so it holds only
// until another entry is added.
GameServices::Achievement& Entry(State& s, const std::string& id) {
    for (GameServices::Achievement& a : s.achievements)
        if (a.id == id) return a;
    s.achievements.push_back({id});
    return s.achievements.back();
}

// Goes through the input once, so the ampersands it puts out are not escaped again. Apostrophes
// pass unchanged; the results are used as element text, not inside attributes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

void GameServices::Initialize(const Configuration&) {
    State& s = S();
    // A second call must not read the record again, or each achievement would be in the list
    // twice.
    if (s.initialized) return;
    s.initialized = true;
    ReadRecord(s);
    Debug("initialized");
}

bool GameServices::Initialized() { return S().initialized; }

void GameServices::Activate() {
    // Called before Initialize, this leaves the service inactive, and it has to be called again
    // afterwards.
    S().active = S().initialized;
    Debug("activated");
}

bool GameServices::Active() { return S().active; }

bool GameServices::IsSignedIn() { return S().active && S().signedIn; }

std::string GameServices::UserName() { return IsSignedIn() ? S().player : std::string(); }

// Nothing is decided here: the callback runs in a later DeliverResults. A silent request only
// reports whether a sign-in already stands and writes nothing; the other kind makes the sign-in
// and records it.
void GameServices::Authenticate(bool silent, Result done) {
    Debug(silent ? "silent sign-in" : "sign-in");
    State& s = S();
    s.results.push_back([silent, done = std::move(done)] {
        State& st = S();
        bool ok = st.active;
        if (ok && silent) ok = st.signedIn;
        if (ok && !silent) {
            // The test seam is used up by one non-silent sign-in, and only while the service is
            // active.
            if (failNextSignIn) {
                failNextSignIn = false;
                ok = false;
            } else {
                const bool wasSignedIn = st.signedIn;
                const std::string wasPlayer = st.player;
                // A name from the record wins over the system's login name, so the account stays
                // the same if the login changes.
                if (st.player.empty()) st.player = LocalPlayerName();
                st.signedIn = true;
                ok = WriteRecord();
                if (!ok) {
                    st.signedIn = wasSignedIn;
                    st.player = wasPlayer;
                }
            }
        }
        if (!ok && !silent) st.signedIn = false;
        if (done) done(ok);
    });
}

void GameServices::SignOut() {
    Debug("sign-out");
    State& s = S();
    if (!s.active) return;
    s.signedIn = false;
    if (!WriteRecord()) Log::Warning("Game services: the sign-out could not be recorded");
}

// Progress never goes down: reports of 40, then 25, leave 40 with two reports counted. A report of
// 100 then sets the unlock time, and later ones keep that first time.
void GameServices::ReportProgress(const std::string& id, double progress, Result done) {
    Debug("report " + id);
    // Id and progress are captured by value, since the caller's string may be gone by the time of
    // delivery.
    S().results.push_back([id, progress, done = std::move(done)] {
        State& st = S();
        bool ok = st.active && st.signedIn && !id.empty();
        if (ok) {
            Achievement& a = Entry(st, id);
            // Kept so that a failed write can put the old values back; progress that is not on
            // disk then does not show as reached.
            const Achievement before = a;
            if (progress > a.progress) a.progress = progress;
            // Zero ticks mean "still locked", so the time is set once, at the first report that
            // reaches 100.
            if (a.progress >= 100.0 && a.unlockedUtcTicks == 0) a.unlockedUtcTicks = DateTime::UtcNow().Ticks();
            a.reports += 1;
            ok = WriteRecord();
            if (!ok) a = before;
        }
        if (done) done(ok);
    });
}

bool GameServices::ShowAchievementsUI() {
    Debug("achievements screen");
    // The page names the player, so it is made only while someone is signed in.
    if (!IsSignedIn()) return false;
    const std::string path = Files::PathOf(kScreenName);
    if (!Files::WriteAtomic(path, ScreenHtml())) return false;
    return System::OpenUrl("file://" + path);
}

void GameServices::DeliverResults() {
    // A result may ask for another; that one waits for the next delivery.
    std::vector<std::function<void()>> due;
    // The swap also keeps the loop valid: a result that queues another would otherwise grow the
    // vector being walked.
    due.swap(S().results);
    for (auto& r : due) r();
}

// Queued results are dropped without their callbacks being called. The record on disk stays, so a
// later Initialize loads it again.
void GameServices::Shutdown() {
    S() = State();
    failNextSignIn = false;
    debugLog = false;
}

bool GameServices::ServesSystem(const std::string& system) {
    return system == "Android" || system == "Editor" || system == "Linux";
}

// Read afresh on each call. A missing or malformed file gives an empty list, an entry without an
// id is left out, and one without a title stays with an empty one.
std::vector<GameServices::Registered> GameServices::Registration() {
    std::vector<Registered> out;
    const auto text = Files::ReadText(registrationFile);
    if (!text) return out;
    const json doc = ParseBounded(*text);
    if (doc.is_discarded() || !doc.is_array()) return out;
    for (const json& e : doc) {
        if (!e.is_object()) continue;
        Registered r{StringField(e, "id"), StringField(e, "title"), StringField(e, "description")};
        if (!r.id.empty()) out.push_back(std::move(r));
    }
    return out;
}

std::vector<GameServices::Achievement> GameServices::Reported() { return S().achievements; }

// The keys must match those ReadRecord looks up; a renamed one would load as its default.
std::string GameServices::RecordJson() {
    const State& s = S();
    json list = json::array();
    for (const Achievement& a : s.achievements)
        list.push_back({{"id", a.id}, {"progress", a.progress}, {"unlocked", a.unlockedUtcTicks}, {"reports", a.reports}});
    const json doc = {{"player", s.player}, {"signedIn", s.signedIn}, {"achievements", list}};
    return doc.dump(2) + "\n";
}

// Lists the registered achievements in file order. One that was reported but is not registered is
// neither shown nor counted, so with three registered and one of them unlocked the page says "1 of
// 3 unlocked".
std::string GameServices::ScreenHtml() {
    std::string rows;
    int unlocked = 0;
    const std::vector<Registered> registered = Registration();
    for (const Registered& r : registered) {
        bool done = false;
        // The unlock time decides, not the progress value.
        for (const Achievement& a : S().achievements) done = done || (a.id == r.id && a.unlockedUtcTicks != 0);
        unlocked += done ? 1 : 0;
        rows += std::string("<li class=\"") + (done ? "unlocked" : "locked") + "\"><b>" + Escaped(r.title) + "</b> " +
                (done ? "&#x2705;" : "&#x1F512;") + "<br>" + Escaped(r.description) + "</li>\n";
    }
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Achievements</title>\n"
           "<style>body{font-family:sans-serif}li{margin:.6em 0}.locked{color:#888}</style></head>\n"
           "<body><h1>Achievements</h1>\n<p>" +
           Escaped(S().player) + ": " + std::to_string(unlocked) + " of " + std::to_string(registered.size()) +
           " unlocked</p>\n<ul>\n" + rows + "</ul></body></html>\n";
}

}  // namespace platform
