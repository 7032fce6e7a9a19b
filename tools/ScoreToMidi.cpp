// Turns one of the game's text scores (assets/music/*.score) into a standard MIDI file, which the
// build renders into the music tracks. A score names its parts (channel, General MIDI program,
// volume, role), its sections (one chord a bar, the melody parts' notes, a drum pattern) and the
// form that strings the sections together; the tempo follows from the seconds the piece must
// last. Melody notes are written as the part's name followed by tokens: "e5:1" (E in octave 5 for
// one beat), "f#4:.5", "bb4:1.5", "c5+e5:2" (notes sounding together), "r:2" (a rest); "|" marks a
// bar for the reader only. Bass, chord and arpeggio parts play the chords; drums play the pattern.
//
//     score-to-midi <score> <out.mid>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The resolution of every position in the file, also written into its header: half a beat is 240
// ticks.
constexpr int kTicksPerBeat = 480;
constexpr double kTail = 1.5;  // seconds after the last note in which the sound rings out

enum class Role { Melody, Bass, Comp, Arp, Drums };

struct Part {
    std::string name;
    // Counted from 0, as it goes unchanged into the low bits of the MIDI status bytes; General
    // MIDI's percussion channel is therefore 9.
    int channel = 0;
    int program = 1;  // General MIDI, 1 to 128
    int volume = 100;
    int pan = 64;
    Role role = Role::Melody;
};

struct Note {
    double beat;  // from the section's start
    double length;
    int pitch;
    int velocity;
};

struct Section {
    // Their number is the section's length in bars, for every part.
    std::vector<std::string> chords;  // one a bar
    std::map<std::string, std::vector<Note>> melodies;
    // Rests count too. Keeping it here lets a part's melody go on over several lines of the score.
    std::map<std::string, double> written;  // beats written so far per melody part
    std::string drums = "none";
    std::vector<std::string> muted;
};

struct Score {
    double seconds = 0;
    int beats = 4;
    std::vector<Part> parts;
    std::map<std::string, Section> sections;
    std::vector<std::string> form;
};

[[noreturn]] void Fail(int line, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// Semitones above C, in either letter case, or -1 for a letter that is no note; callers must check
// before using it.
int PitchClass(char letter) {
    static const std::map<char, int> kClasses{{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
    auto it = kClasses.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    return it == kClasses.end() ? -1 : it->second;
}

// "f#4" -> 66 (middle C is c4 = 60).
int ParsePitch(const std::string& s, int line) {
    if (s.size() < 2) Fail(line, "bad note \"" + s + "\"");
    int pc = PitchClass(s[0]);
    if (pc < 0) Fail(line, "bad note \"" + s + "\"");
    std::size_t k = 1;
    // The first letter is already taken, so in "bb4" only the second b is a flat: 11 - 1 = 10,
    // giving 70. The class is not wrapped, which keeps the octave right at its edges: "cb4" is 60
    // - 1 = 59, the B below middle C.
    if (s[k] == '#') { ++pc; ++k; }
    else if (s[k] == 'b' && k + 1 < s.size()) { --pc; ++k; }
    if (k >= s.size()) Fail(line, "note without octave \"" + s + "\"");
    const int octave = std::stoi(s.substr(k));
    return 12 * (octave + 1) + pc;
}

// Chord symbol -> root pitch class and the intervals above it: C, Am, G7, Dm7, Fmaj7, Csus4, F6.
std::pair<int, std::vector<int>> ParseChord(const std::string& s, int line) {
    int root = s.empty() ? -1 : PitchClass(s[0]);
    if (root < 0) Fail(line, "bad chord \"" + s + "\"");
    std::size_t k = 1;
    // A flat adds 11 instead of taking 1 away, so the remainder at the end stays positive: Bb is
    // (11 + 11) % 12 = 10.
    if (k < s.size() && s[k] == '#') { ++root; ++k; }
    else if (k < s.size() && s[k] == 'b') { root += 11; ++k; }
    const std::string q = s.substr(k);
    // The rest of the symbol must match a key exactly. Intervals are in semitones from the root;
    // 14 is the ninth, an octave above the second.
    static const std::map<std::string, std::vector<int>> kQualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},  {"m6", {0, 3, 7, 9}},
        {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},
    };
    auto it = kQualities.find(q);
    if (it == kQualities.end()) Fail(line, "unknown chord quality \"" + s + "\"");
    return {root % 12, it->second};
}

void AddMelody(Section& sec, const std::string& part, std::istringstream& in, int line) {
    // A reference, so each token moves the part's stored position; a part's first use starts it at
    // 0. "e5:1 r:2 c5:1" puts notes at beats 0 and 3 and leaves the position at 4.
    double& at = sec.written[part];
    std::string tok;
    while (in >> tok) {
        if (tok == "|") continue;
        const auto colon = tok.find(':');
        if (colon == std::string::npos) Fail(line, "note without length \"" + tok + "\"");
        const double length = std::stod(tok.substr(colon + 1));
        const std::string pitches = tok.substr(0, colon);
        if (pitches != "r") {
            std::stringstream ps(pitches);
            std::string p;
            // Notes joined by "+" share one start and length; the position moves on only after the
            // last of them.
            while (std::getline(ps, p, '+')) {
                // A note on a beat is stressed a little.
                const bool onBeat = std::fabs(at - std::round(at)) < 1e-6;
                sec.melodies[part].push_back({at, length, ParsePitch(p, line), onBeat ? 96 : 84});
            }
        }
        at += length;
    }
}

// Reads the score line by line, with `sec` as the section that chords, drums, mutes and melodies
// go to. A part must be declared before its melody lines, because an unknown key is looked up
// among the parts read so far. The form may name sections that come later, as it is checked only
// at the end.
Score Parse(std::istream& in) {
    Score score;
    Section* sec = nullptr;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // A "#" opens a comment only at the line's start or after a space, so the sharp in "f#4"
        // survives.
        if (auto hash = text.find('#'); hash != std::string::npos && (hash == 0 || text[hash - 1] == ' '))
            text.erase(hash);
        std::istringstream ls(text);
        std::string key;
        if (!(ls >> key)) continue;
        if (key == "seconds") ls >> score.seconds;
        else if (key == "beats") ls >> score.beats;
        else if (key == "part") {
            Part p;
            std::string role;
            // Pan comes last and may be left out, which keeps the default of 64.
            ls >> p.name >> p.channel >> p.program >> p.volume >> role >> p.pan;
            static const std::map<std::string, Role> kRoles{
                {"melody", Role::Melody}, {"bass", Role::Bass}, {"comp", Role::Comp}, {"arp", Role::Arp},
                {"drums", Role::Drums}};
            auto r = kRoles.find(role);
            if (r == kRoles.end()) Fail(line, "unknown role \"" + role + "\"");
            p.role = r->second;
            // Zero or less also becomes the centre, so the leftmost position a score can ask for
            // is 1.
            if (p.pan <= 0) p.pan = 64;
            score.parts.push_back(p);
        } else if (key == "section") {
            std::string name;
            ls >> name;
            // Naming a section again reopens it, and further chords and notes are appended. The
            // pointer stays valid as sections are added, since a std::map does not move its
            // elements.
            sec = &score.sections[name];
        } else if (key == "form") {
            std::string name;
            while (ls >> name) score.form.push_back(name);
        } else if (!sec) {
            Fail(line, "\"" + key + "\" outside a section");
        } else if (key == "chords") {
            std::string c;
            while (ls >> c) {
                if (c == "|") continue;
                // "-" repeats the chord before it, also one from an earlier line: "C - F" is
                // stored as C, C, F.
                if (c == "-") {
                    if (sec->chords.empty()) Fail(line, "\"-\" before any chord");
                    c = sec->chords.back();
                }
                ParseChord(c, line);
                sec->chords.push_back(c);
            }
        } else if (key == "drums") ls >> sec->drums;
        else if (key == "mute") {
            std::string name;
            while (ls >> name) sec->muted.push_back(name);
        } else {
            auto p = std::find_if(score.parts.begin(), score.parts.end(), [&](const Part& x) { return x.name == key; });
            if (p == score.parts.end() || p->role != Role::Melody) Fail(line, "no melody part \"" + key + "\"");
            AddMelody(*sec, key, ls, line);
        }
    }
    // Leaves more than one second for the music once the tail is taken off, so the tempo's divisor
    // in Render cannot be zero or negative.
    if (score.seconds <= kTail + 1) throw std::runtime_error("the score needs its length in seconds");
    if (score.form.empty()) throw std::runtime_error("the score needs a form");
    for (const auto& name : score.form) {
        auto it = score.sections.find(name);
        if (it == score.sections.end()) throw std::runtime_error("form names an unknown section " + name);
        // A melody may stop before the chords do but not run over into the next section. Three
        // bars of four beats allow 12; the small margin absorbs rounding in summed lengths.
        // Sections the form does not use are not checked.
        const double bars = static_cast<double>(it->second.chords.size()) * score.beats;
        for (const auto& [part, beats] : it->second.written)
            if (beats > bars + 1e-6)
                throw std::runtime_error("section " + name + ": " + part + " runs past the section's chords");
    }
    return score;
}

struct Event {
    std::uint32_t tick;
    // Set-up events use -1, note-offs 0 and note-ons 1. A repeated note thus ends before it starts
    // again, instead of the old note's end cutting off the new one.
    int order;  // note-offs before note-ons at the same tick
    std::vector<std::uint8_t> bytes;
};

// Collects events at absolute ticks, in whatever order the parts are played; Bytes then sorts them
// and writes the time between neighbours, as a MIDI track needs. Parts can therefore be rendered
// one after another, though they sound together.
class Track {
public:
    void Note(const Part& p, double beat, double length, int pitch, int velocity) {
        const auto on = Tick(beat);
        // At least one tick long: with both on the same tick the note-off would sort first and the
        // note would keep sounding.
        const auto off = std::max(on + 1, Tick(beat + length));
        const auto ch = static_cast<std::uint8_t>(p.channel);
        const auto key = static_cast<std::uint8_t>(std::clamp(pitch, 0, 127));
        // The velocity stays at 1 or more because MIDI reads a note-on with velocity 0 as a
        // note-off.
        events_.push_back({on, 1, {static_cast<std::uint8_t>(0x90 | ch), key,
                                   static_cast<std::uint8_t>(std::clamp(velocity, 1, 127))}});
        events_.push_back({off, 0, {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
    }
    void Raw(std::uint32_t tick, std::vector<std::uint8_t> bytes) { events_.push_back({tick, -1, std::move(bytes)}); }
    std::vector<std::uint8_t> Bytes() {
        // A stable sort keeps events of equal tick and order as they were added, so the set-up
        // messages stay in sequence.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<std::uint8_t> out;
        std::uint32_t last = 0;
        for (const Event& e : events_) {
            VarLen(out, e.tick - last);
            last = e.tick;
            out.insert(out.end(), e.bytes.begin(), e.bytes.end());
        }
        // The end-of-track event needs a delta time as well; zero places it right at the last
        // event.
        VarLen(out, 0);
        out.insert(out.end(), {0xFF, 0x2F, 0x00});
        return out;
    }

private:
    // Rounds the absolute position, not the gap between events, so rounding errors do not add up
    // over the piece.
    static std::uint32_t Tick(double beat) { return static_cast<std::uint32_t>(std::lround(beat * kTicksPerBeat)); }
    // MIDI's variable-length number: seven bits a byte, highest group first, the top bit set on
    // each byte but the last. 480 is 3 * 128 + 96 and becomes 0x83 0x60. The groups come out
    // lowest first, so they are buffered and written backwards; five bytes hold any 32-bit value.
    static void VarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
        std::uint8_t buf[5];
        int n = 0;
        buf[n++] = v & 0x7F;
        while (v >>= 7) buf[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
        while (n) out.push_back(buf[--n]);
    }
    std::vector<Event> events_;
};

// A pitch of class `pc` at or above `low`.
int Above(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

// Plays one bar of a chord for a bass, comp or arpeggio part; `bar` is the bar's start in beats
// from the start of the piece. Melody and drum parts get nothing here.
void PlayChordParts(Track& t, const Part& p, const std::string& chord, double bar, int beats) {
    const auto [root, intervals] = ParseChord(chord, 0);
    if (p.role == Role::Bass) {
        const int r = Above(root, 36);
        // The root lies from 36 to 47. The fifth goes above it up to 50, otherwise an octave
        // lower: C gives 36 and 43, A gives 45 and 40.
        const int fifth = r + 7 <= 50 ? r + 7 : r - 5;
        if (beats == 3) {
            t.Note(p, bar, 1.8, r, 92);
            t.Note(p, bar + 2, 0.9, fifth, 78);
        } else {
            t.Note(p, bar, 1.6, r, 94);
            t.Note(p, bar + 2, 1.1, fifth, 80);
            t.Note(p, bar + 3.5, 0.45, r + 12, 70);
        }
    } else if (p.role == Role::Comp) {
        // Off-beat chords, voiced between G3 and F#4.
        for (int b = 1; b < beats; b += (beats == 3 ? 1 : 2))
            for (int iv : intervals) t.Note(p, bar + b, 0.8, Above((root + iv) % 12, 55), 70);
    } else if (p.role == Role::Arp) {
        // Steps through the chord in half beats, up and back, starting afresh each bar. C has the
        // tones 60, 64, 67 and, from the added octave, 72. The shape goes no higher than index 3,
        // so a four-note chord such as C7 tops out on its seventh, 70.
        static const std::array<int, 8> kShape{0, 1, 2, 3, 2, 1, 2, 1};
        std::vector<int> tones;
        for (int iv : intervals) tones.push_back(Above(root, 60) + iv);
        tones.push_back(Above(root, 60) + 12);
        for (int k = 0; k < beats * 2; ++k) {
            const int idx = kShape[static_cast<std::size_t>(k % 8)] % static_cast<int>(tones.size());
            t.Note(p, bar + 0.5 * k, 0.45, tones[static_cast<std::size_t>(idx)], k % 2 ? 58 : 68);
        }
    }
}

// Plays one bar of a pattern in half-beat steps: `k` counts the steps, even ones fall on a beat,
// and `beat` counts from 0.
void PlayDrums(Track& t, const Part& p, const std::string& pattern, double bar, int beats) {
    // Key numbers of the General MIDI percussion map, where the key selects the instrument and not
    // a pitch.
    enum { Kick = 36, Stick = 37, Snare = 38, Clap = 39, Hat = 42, Crash = 49, Tambourine = 54, Shaker = 70 };
    if (pattern == "none") return;
    for (int k = 0; k < beats * 2; ++k) {
        const double at = bar + 0.5 * k;
        const bool onBeat = k % 2 == 0;
        const int beat = k / 2;
        if (pattern == "light") {
            t.Note(p, at, 0.25, Shaker, onBeat ? 60 : 44);
            if (k == 0) t.Note(p, at, 0.25, Kick, 70);
        } else if (pattern == "groove") {
            t.Note(p, at, 0.25, Hat, onBeat ? 62 : 46);
            if (onBeat && (beat == 0 || beat == 2)) t.Note(p, at, 0.25, Kick, 88);
            if (onBeat && (beat == 1 || beat == 3)) t.Note(p, at, 0.25, Snare, 72);
        } else if (pattern == "skip") {
            t.Note(p, at, 0.25, Hat, onBeat ? 58 : 40);
            if (onBeat && beat == 0) t.Note(p, at, 0.25, Kick, 84);
            // Step 5 is the off-beat after the third beat, 2.5 beats into the bar.
            if (k == 5) t.Note(p, at, 0.25, Kick, 66);
            if (onBeat && (beat == 1 || beat == 3)) t.Note(p, at, 0.25, Clap, 66);
        } else if (pattern == "waltz") {
            if (beat == 0 && onBeat) t.Note(p, at, 0.25, Kick, 80);
            if (beat > 0 && onBeat) t.Note(p, at, 0.25, Tambourine, 52);
            if (!onBeat) t.Note(p, at, 0.25, Shaker, 36);
        } else if (pattern == "march") {
            if (onBeat) t.Note(p, at, 0.25, beat % 2 ? Stick : Kick, beat % 2 ? 64 : 80);
            t.Note(p, at, 0.25, Shaker, onBeat ? 50 : 38);
        } else {
            // The parser takes any pattern name, so a wrong one is found here, when a drum part
            // first plays a section using it.
            throw std::runtime_error("unknown drum pattern " + pattern);
        }
    }
    (void)Crash;
}

bool Muted(const Section& s, const Part& p) {
    return std::find(s.muted.begin(), s.muted.end(), p.name) != s.muted.end();
}

// Works in beats throughout: it sums the form to find the tempo, sets up each part's channel, lays
// the sections end to end, adds a closing bar and wraps the track in a file. The score must have
// passed Parse, whose checks make the section lookups succeed.
std::vector<std::uint8_t> Render(const Score& score) {
    double totalBeats = score.beats;  // the closing bar
    for (const auto& name : score.form)
        totalBeats += static_cast<double>(score.sections.at(name).chords.size() * score.beats);
    // The tail is left out of the time the beats must fill. With 15 bars of four beats and the
    // closing bar, 64 beats in 33.5 seconds give 64 * 60 / 32 = 120 beats a minute, or 500000
    // microseconds a beat.
    const double bpm = totalBeats * 60.0 / (score.seconds - kTail);
    const auto usPerBeat = static_cast<std::uint32_t>(std::lround(60'000'000.0 / bpm));

    Track t;
    // The tempo event: its three data bytes are the microseconds per beat, highest byte first.
    t.Raw(0, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(usPerBeat >> 16), static_cast<std::uint8_t>(usPerBeat >> 8),
              static_cast<std::uint8_t>(usPerBeat)});
    for (const Part& p : score.parts) {
        const auto ch = static_cast<std::uint8_t>(p.channel);
        // The score counts programs from 1 but the message from 0. A drum part gets no program
        // change.
        if (p.role != Role::Drums) t.Raw(0, {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(p.program - 1)});
        // Controller 7 is the channel's volume, 10 its pan and 91 its reverb send.
        t.Raw(0, {static_cast<std::uint8_t>(0xB0 | ch), 7, static_cast<std::uint8_t>(std::clamp(p.volume, 0, 127))});
        t.Raw(0, {static_cast<std::uint8_t>(0xB0 | ch), 10, static_cast<std::uint8_t>(std::clamp(p.pan, 0, 127))});
        t.Raw(0, {static_cast<std::uint8_t>(0xB0 | ch), 91, 40});  // a little room
    }
    double at = 0;
    for (const auto& name : score.form) {
        const Section& s = score.sections.at(name);
        for (const Part& p : score.parts) {
            if (Muted(s, p)) continue;
            if (p.role == Role::Melody) {
                auto m = s.melodies.find(p.name);
                if (m == s.melodies.end()) continue;
                // Sounding for 92% of the written length leaves a gap, so repeated notes stay
                // distinct: a one-beat note lasts 442 ticks of 480.
                for (const Note& n : m->second) t.Note(p, at + n.beat, n.length * 0.92, n.pitch, n.velocity);
            } else {
                for (std::size_t b = 0; b < s.chords.size(); ++b) {
                    const double bar = at + static_cast<double>(b * score.beats);
                    if (p.role == Role::Drums) PlayDrums(t, p, s.drums, bar, score.beats);
                    else PlayChordParts(t, p, s.chords[b], bar, score.beats);
                }
            }
        }
        // Moves on by the chords' length even when a melody is shorter or a part is muted, so all
        // parts enter the next section together.
        at += static_cast<double>(s.chords.size() * score.beats);
    }
    // The closing bar: the first section's first chord, held, with a soft cymbal.
    const auto [root, intervals] = ParseChord(score.sections.at(score.form.front()).chords.front(), 0);
    // Mutes belong to sections and are not consulted here, so every part joins the ending. Melody
    // parts hold the root, between 72 and 83.
    for (const Part& p : score.parts) {
        if (p.role == Role::Drums) t.Note(p, at, 1.0, 49, 50);
        else if (p.role == Role::Bass) t.Note(p, at, score.beats, Above(root, 36), 84);
        else if (p.role == Role::Comp || p.role == Role::Arp)
            for (int iv : intervals) t.Note(p, at, score.beats, Above(root, 60) + iv, 62);
        else t.Note(p, at, score.beats, Above(root, 72), 70);
    }

    const std::vector<std::uint8_t> body = t.Bytes();
    // The header chunk has a length of 6 and then format 0, one track and the ticks per beat, each
    // in two bytes, highest first; 480 is 0x01 0xE0. The track chunk's name follows.
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                                   static_cast<std::uint8_t>(kTicksPerBeat >> 8),
                                   static_cast<std::uint8_t>(kTicksPerBeat & 0xFF), 'M', 'T', 'r', 'k'};
    // The track's length in bytes, known only once the body is built, goes between the chunk's
    // name and its data.
    const auto n = static_cast<std::uint32_t>(body.size());
    file.insert(file.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                             static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace

// Returns 2 for wrong arguments, 1 when reading, parsing, rendering or writing throws, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: score-to-midi <score> <out.mid>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error("cannot read the score");
        // The whole file is built in memory before the output is opened, so a faulty score does
        // not overwrite an earlier result.
        const std::vector<std::uint8_t> midi = Render(Parse(in));
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(midi.data()), static_cast<std::streamsize>(midi.size()));
        // An output that could not be opened is caught here too, as its stream is already in a
        // failed state.
        if (!out) throw std::runtime_error("cannot write the MIDI file");
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
