/*
 * Times the encoding of a profile into save bytes and the decoding back, with the profile filled
 * and copied into a record before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include "core/save/CGameData.h"
#include "core/save/SaveFormat.h"

namespace clank {
namespace {

/// A profile with this many spare parts. The disk's share of a save is left out.
CGameData MakeRecord(std::int64_t partCount) {
  PartList& weapons = InventoryBase::m_InventoryPartDataList->m_WeaponPartList;
  // Replaces whatever an earlier run left in this shared list; MakePart runs once, so all the
  // entries are alike.
  weapons.assign(partCount, MakePart(EPartSlot::Weapon, 1));
  CGameData record;
  record.CopyFromProfile();
  return record;
}

void EncodeProfile(benchmark::State& state) {
  CGameData record = MakeRecord(state.range());
  std::string bytes;
  for ([[maybe_unused]] auto round : state) bytes = EncodeSave(record);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void DecodeProfile(benchmark::State& state) {
  CGameData record = MakeRecord(state.range());
  const std::string bytes = EncodeSave(record);
  // Each round decodes into the same record, which is already full before the first one.
  for ([[maybe_unused]] auto round : state) DecodeSave(bytes, record);
}

BENCHMARK(EncodeProfile)->Arg(100)->Arg(1400)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeProfile)->Arg(100)->Arg(1400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank
