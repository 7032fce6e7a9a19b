#pragma once
// SaveLoad.PlayerData: the save record. All persisted game state travels between memory and the
// save files inside one of these, written and read whole as one MS-NRBF stream whose class is
// "SaveLoad+PlayerData". The members, their order and their types are the file format; they are
// listed once, in PlayerDataMembers.inc. A plain record: the constructor allocates the arrays,
// every other member starts at zero, false or null.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace persistence {

struct PlayerData {
#define X(kind, name, length, columns) platform::nrbf::KindType<platform::nrbf::MemberKind::kind> name{};
#include "persistence/PlayerDataMembers.inc"
#undef X

    // A fresh record, as a save creates it: every array allocated at its length, zeros elsewhere.
    PlayerData();

    // A record as the reader starts one: nothing allocated (every array null), as reading does not
    // run the constructor.
    struct Unallocated {};
    explicit PlayerData(Unallocated) {}

    static constexpr const char* kClassName = "SaveLoad+PlayerData";
    static constexpr int kMemberCount = 573;
    // Member names, kinds and lengths in stored order.
    static const platform::nrbf::ClassShape& Shape();

    // The member values in stored order, and back.
    std::vector<platform::nrbf::Value> ToValues() const;
    static PlayerData FromValues(std::vector<platform::nrbf::Value> values);
    // The members where they live, in stored order: for writing without copying them.
    std::array<platform::nrbf::ValueRef, kMemberCount> Refs() const;
    // Where each member's value goes, in stored order: for reading straight into the record.
    std::array<platform::nrbf::ValueSlot, kMemberCount> Slots();
};

// The whole record as one stream; the library name is a setting.
std::vector<std::uint8_t> WritePlayerData(const PlayerData& data, const platform::nrbf::WriteOptions& options = {});

// One record from an untrusted stream; members the stream lacks keep zero, false or null (a
// missing array is null). The library name recorded in the stream is not compared.
struct ReadPlayerDataResult {
    PlayerData data{PlayerData::Unallocated{}};
    std::string libraryName;
    std::vector<bool> present;  // per member, in stored order
};
platform::nrbf::Result<ReadPlayerDataResult> ReadPlayerData(std::span<const std::uint8_t> bytes);

}  // namespace persistence
