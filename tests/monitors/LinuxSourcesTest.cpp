// The Linux readers of /sys and /proc, on small copies of those trees.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "platform/linux/ProcMemorySource.h"
#include "platform/linux/StatvfsDiskSpace.h"
#include "platform/linux/SysfsPowerSource.h"
#include "platform/linux/SysfsThermalSource.h"
#include "platform/linux/UPowerSource.h"

using namespace kibblet::platform;

namespace {

// A folder of small files, written as the kernel lays them out.
struct Tree {
  // The folder is deleted with the Tree, so each test or case that makes its own starts from an
  // empty root.
  QTemporaryDir dir;
  QString root() const { return dir.path(); }
  // Missing parent folders are created first, since opening a file does not create them. The file
  // is closed on return, so a reader started afterwards sees the whole text. A failed assertion
  // here leaves only this function, not the calling test.
  void write(const QString& relative, const QByteArray& text) {
    const QString path = dir.path() + '/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Writes one power supply as a folder with one file per attribute. The newline is added here, so
  // callers pass bare values.
  void supply(const QString& name,
              std::initializer_list<std::pair<const char*, QByteArray>> files) {
    for (const auto& [file, text] : files) write(name + '/' + file, text + '\n');
  }
};

// The pointer refers into the caller's list and is valid only while that list lives unchanged. An
// unknown name gives null, which callers assert against before reading fields.
const PowerSourceInfo* named(const std::vector<PowerSourceInfo>& list, const QString& name) {
  for (const auto& s : list)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace

TEST(SysfsPowerSource, LaptopOnBatteryWithAPeripheral) {
  Tree t;
  t.supply("AC", {{"type", "Mains"}, {"online", "0"}});
  // The energy figures would give 1 of 2, or 50 %, so reading 57 of 100 proves that the capacity
  // file wins when both are there.
  t.supply("BAT0", {{"type", "Battery"},
                    {"present", "1"},
                    {"status", "Discharging"},
                    {"capacity", "57"},
                    {"energy_now", "1"},
                    {"energy_full", "2"}});
  // The type is Battery here too. The Device scope alone marks it as a peripheral's, so it is
  // listed but not as an internal battery.
  t.supply(
      "hid-00:11:22-battery",
      {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "5"}, {"status", "Discharging"}});
  const auto list = SysfsPowerSource(t.root()).sources();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0].name, "AC");  // in name order
  EXPECT_FALSE((*list)[0].isInternalBattery);
  const auto* bat = named(*list, "BAT0");
  ASSERT_TRUE(bat);
  EXPECT_TRUE(bat->isInternalBattery);
  EXPECT_EQ(bat->currentCapacity, 57);  // the kernel's percentage first
  EXPECT_EQ(bat->maxCapacity, 100);
  EXPECT_TRUE(bat->onBatteryPower);
  EXPECT_EQ(bat->isCharging, false);
  EXPECT_EQ(bat->isCharged, false);
  EXPECT_FALSE(named(*list, "hid-00:11:22-battery")->isInternalBattery);
}

// With no external supply listed, the battery's status decides: Discharging means battery power,
// while Not charging and Unknown do not. An online supply of Device scope does not count as
// external power. Without a capacity file the raw figures are passed on unscaled, such as 30000000
// of 40000000 rather than 75 of 100.
TEST(SysfsPowerSource, StatusCapacityAndExternalPower) {
  struct Case {
    const char* name;
    // Each entry is a supply's folder name with its attribute files and their contents.
    std::vector<std::pair<QString, std::vector<std::pair<const char*, QByteArray>>>> supplies;
    bool internal, onBattery;
    std::optional<int64_t> current, max;
    std::optional<bool> charging, charged;
  } cases[] = {
      {"charging on mains, energy figures",
       {{"ADP1", {{"type", "Mains"}, {"online", "1"}}},
        {"BAT0",
         {{"type", "Battery"},
          {"status", "Charging"},
          {"energy_now", "30000000"},
          {"energy_full", "40000000"}}}},
       true,
       false,
       30000000,
       40000000,
       true,
       false},
      {"charge figures, no external supply listed, discharging",
       {{"BAT0",
         {{"type", "Battery"},
          {"status", "Discharging"},
          {"charge_now", "2500000"},
          {"charge_full", "5000000"}}}},
       true,
       true,
       2500000,
       5000000,
       false,
       false},
      {"no external supply listed, not charging",
       {{"BAT0", {{"type", "Battery"}, {"status", "Not charging"}, {"capacity", "80"}}}},
       true,
       false,
       80,
       100,
       false,
       false},
      {"full on USB-C power",
       {{"AC", {{"type", "Mains"}, {"online", "0"}}},
        {"BAT0", {{"type", "Battery"}, {"status", "Full"}, {"capacity", "100"}}},
        {"ucsi-source-psy-USBC000:001", {{"type", "USB"}, {"online", "1"}}}},
       true,
       false,
       100,
       100,
       false,
       true},
      {"a peripheral's charger does not power the machine",
       {{"AC", {{"type", "Mains"}, {"online", "0"}}},
        {"BAT0", {{"type", "Battery"}, {"status", "Discharging"}, {"capacity", "40"}}},
        {"wacom-charger", {{"type", "USB"}, {"scope", "Device"}, {"online", "1"}}}},
       true,
       true,
       40,
       100,
       false,
       false},
      {"a battery bay left empty",
       {{"BAT1", {{"type", "Battery"}, {"present", "0"}}}},
       false,
       false,
       std::nullopt,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {"unknown status",
       {{"BAT0", {{"type", "Battery"}, {"status", "Unknown"}, {"capacity", "60"}}}},
       true,
       false,
       60,
       100,
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    for (const auto& [name, files] : c.supplies)
      for (const auto& [file, text] : files) t.write(name + '/' + file, text + '\n');
    const auto list = SysfsPowerSource(t.root()).sources();
    ASSERT_TRUE(list);
    // The battery under test is BAT0 except in the empty-bay case, which has only BAT1.
    const PowerSourceInfo* bat = named(*list, "BAT0") ? named(*list, "BAT0") : named(*list, "BAT1");
    ASSERT_TRUE(bat);
    EXPECT_EQ(bat->isInternalBattery, c.internal);
    // Battery power is compared only for an internal battery, so the onBattery value of the
    // empty-bay case is not checked.
    if (c.internal) {
      EXPECT_EQ(bat->onBatteryPower, c.onBattery);
    }
    // An empty expectation matches only an empty result, so an empty bay must report no capacity
    // at all, not zero.
    EXPECT_EQ(bat->currentCapacity, c.current);
    EXPECT_EQ(bat->maxCapacity, c.max);
    EXPECT_EQ(bat->isCharging, c.charging);
    EXPECT_EQ(bat->isCharged, c.charged);
  }
}

// A missing folder and an empty one are different answers: the first gives no list, the second a
// list with no supplies. ASSERT_TRUE tests that the list is there, not that it has entries.
TEST(SysfsPowerSource, MissingFolderIsNoList) {
  Tree t;
  EXPECT_FALSE(SysfsPowerSource(t.root() + "/nothing").sources());
  const auto empty = SysfsPowerSource(t.root()).sources();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// A device is an internal battery when it has Type 2, powers the machine and is not reported
// absent; leaving IsPresent out counts as present. State 1 reads as charging and 4 as charged, 2
// and 5 as neither, and 0 or no state leaves both flags empty. Percentages are cut, not rounded:
// 19.6 would otherwise become 20.
TEST(UPowerSource, DescribesADevice) {
  struct Case {
    const char* name;
    QVariantMap device;
    // onBattery is both an input and the expected output: describe takes it from the caller and
    // must return it unchanged, whatever the device's own state says.
    bool onBattery, internal;
    std::optional<int64_t> current;
    std::optional<bool> charging, charged;
  } cases[] = {
      {"discharging laptop battery: 79.6 % is 79, truncated",
       {{"Type", 2u},
        {"PowerSupply", true},
        {"IsPresent", true},
        {"Percentage", 79.6},
        {"State", 2u}},
       true,
       true,
       79,
       false,
       false},
      {"19.6 % is 19, below the low mark",
       {{"Type", 2u}, {"PowerSupply", true}, {"Percentage", 19.6}, {"State", 2u}},
       true,
       true,
       19,
       false,
       false},
      {"charging",
       {{"Type", 2u}, {"PowerSupply", true}, {"Percentage", 30.0}, {"State", 1u}},
       false,
       true,
       30,
       true,
       false},
      {"fully charged",
       {{"Type", 2u}, {"PowerSupply", true}, {"Percentage", 100.0}, {"State", 4u}},
       false,
       true,
       100,
       false,
       true},
      {"charge held at a threshold",
       {{"Type", 2u}, {"PowerSupply", true}, {"Percentage", 80.0}, {"State", 5u}},
       false,
       true,
       80,
       false,
       false},
      {"unknown state",
       {{"Type", 2u}, {"PowerSupply", true}, {"Percentage", 50.0}, {"State", 0u}},
       false,
       true,
       50,
       std::nullopt,
       std::nullopt},
      {"a mouse",
       {{"Type", 5u}, {"PowerSupply", false}, {"Percentage", 5.0}, {"State", 2u}},
       true,
       false,
       5,
       false,
       false},
      {"a peripheral battery",
       {{"Type", 2u}, {"PowerSupply", false}, {"Percentage", 5.0}},
       true,
       false,
       5,
       std::nullopt,
       std::nullopt},
      {"an empty bay",
       {{"Type", 2u}, {"PowerSupply", true}, {"IsPresent", false}},
       false,
       false,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      {"line power",
       {{"Type", 1u}, {"PowerSupply", true}, {"Online", true}},
       false,
       false,
       std::nullopt,
       std::nullopt,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The description is built from a plain property map, so no bus or running service is needed.
    const auto info = UPowerSource::describe(c.device, c.onBattery);
    EXPECT_EQ(info.isInternalBattery, c.internal);
    EXPECT_EQ(info.onBatteryPower, c.onBattery);
    EXPECT_EQ(info.currentCapacity, c.current);
    // The maximum is 100 wherever a percentage is given. For devices without one, the cases leave
    // it unchecked.
    if (c.current) {
      EXPECT_EQ(info.maxCapacity, 100);
    }
    EXPECT_EQ(info.isCharging, c.charging);
    EXPECT_EQ(info.isCharged, c.charged);
  }
}

// Of four zones two survive: the disabled one and the one without a temperature file are dropped,
// and the cooling device is no zone. Temperatures stay in thousandths of a degree, so 45000 is 45
// °C.
TEST(SysfsThermalSource, ZonesAndTripPoints) {
  Tree t;
  t.write("thermal_zone0/type", "acpitz\n");
  t.write("thermal_zone0/temp", "45000\n");
  t.write("thermal_zone0/trip_point_0_type", "critical\n");
  t.write("thermal_zone0/trip_point_0_temp", "105000\n");
  t.write("thermal_zone0/trip_point_1_type", "passive\n");
  t.write("thermal_zone0/trip_point_1_temp", "95000\n");
  t.write("thermal_zone0/trip_point_2_type", "active\n");
  t.write("thermal_zone0/trip_point_2_temp", "50000\n");
  // A threshold that does not parse costs only this trip. Reading goes on, so trip 4 still appears
  // in the result, unlike trip 6, which comes after the missing index 5.
  t.write("thermal_zone0/trip_point_3_type", "hot\n");
  t.write("thermal_zone0/trip_point_3_temp", "not a number\n");
  t.write("thermal_zone0/trip_point_4_type", "hot\n");
  t.write("thermal_zone0/trip_point_4_temp", "100000\n");
  t.write("thermal_zone0/trip_point_6_type", "hot\n");  // after a gap: not a trip of this zone
  t.write("thermal_zone0/trip_point_6_temp", "1\n");
  // A reading below zero and a threshold of exactly zero are both real values and must not be
  // taken for missing ones. A trip type without a kind of its own becomes other.
  t.write("thermal_zone1/type", "x86_pkg_temp\n");
  t.write("thermal_zone1/temp", "-5000\n");
  t.write("thermal_zone1/trip_point_0_type", "user_defined\n");
  t.write("thermal_zone1/trip_point_0_temp", "0\n");
  // The temperature is readable, so only the mode file keeps this zone out.
  t.write("thermal_zone2/type", "switched-off\n");
  t.write("thermal_zone2/mode", "disabled\n");
  t.write("thermal_zone2/temp", "99000\n");
  t.write("thermal_zone3/type", "unreadable\n");
  t.write("cooling_device0/type", "Processor\n");

  const auto zones = SysfsThermalSource(t.root()).zones();
  ASSERT_TRUE(zones);
  ASSERT_EQ(zones->size(), 2u);
  const ThermalZone& acpi = (*zones)[0];
  EXPECT_EQ(acpi.name, "acpitz");
  EXPECT_EQ(acpi.milliCelsius, 45000);
  // Trips keep their index order and are not sorted by temperature; the unparsable index 3 simply
  // leaves no entry.
  EXPECT_EQ(acpi.trips, (std::vector<TripPoint>{{TripKind::critical, 105000},
                                                {TripKind::passive, 95000},
                                                {TripKind::active, 50000},
                                                {TripKind::hot, 100000}}));
  EXPECT_EQ((*zones)[1].milliCelsius, -5000);
  EXPECT_EQ((*zones)[1].trips, (std::vector<TripPoint>{{TripKind::other, 0}}));

  EXPECT_FALSE(SysfsThermalSource(t.root() + "/missing").zones());
}

// Pressure and meminfo are read independently: either file alone gives a reading with the other's
// fields empty, and only when both are missing is there none.
TEST(ProcMemorySource, PressureAndMeminfo) {
  const QByteArray pressure =
      "some avg10=12.34 avg60=3.00 avg300=1.00 total=123456\n"
      "full avg10=0.50 avg60=0.10 avg300=0.00 total=2345\n";
  const QByteArray meminfo =
      "MemTotal:       16318412 kB\n"
      "MemFree:          512000 kB\n"
      "MemAvailable:    8000000 kB\n"
      "Buffers:          100000 kB\n";
  {
    Tree t;
    t.write("pressure/memory", pressure);
    t.write("meminfo", meminfo);
    const auto r = ProcMemorySource(t.root()).read();
    ASSERT_TRUE(r);
    // The fallback of -1 turns a missing figure into an ordinary failed comparison instead of a
    // read from an empty optional.
    EXPECT_DOUBLE_EQ(r->someAvg10.value_or(-1), 12.34);
    EXPECT_DOUBLE_EQ(r->fullAvg10.value_or(-1), 0.5);
    EXPECT_EQ(r->availableKiB, 8000000);
    EXPECT_EQ(r->totalKiB, 16318412);
  }
  {
    // Pressure accounting off (or an older kernel without MemAvailable).
    Tree t;
    // MemFree is present but must not stand in for the missing MemAvailable, so the available
    // amount stays empty.
    t.write("meminfo", "MemTotal: 1000 kB\nMemFree: 10 kB\n");
    const auto r = ProcMemorySource(t.root()).read();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->someAvg10);
    EXPECT_FALSE(r->fullAvg10);
    EXPECT_EQ(r->totalKiB, 1000);
    EXPECT_FALSE(r->availableKiB);
  }
  {
    // A kernel with only the "some" line, and stray text.
    Tree t;
    // The second line has the right key but no number, and must not stop the search: the third
    // line still supplies 7.5.
    t.write("pressure/memory", "garbage\nsome avg10=x avg60=1\nsome avg10=7.5\n");
    const auto r = ProcMemorySource(t.root()).read();
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->someAvg10.value_or(-1), 7.5);
    EXPECT_FALSE(r->fullAvg10);
  }
  {
    Tree t;
    EXPECT_FALSE(ProcMemorySource(t.root()).read());
  }
}

// This reads the real file system under the temporary folder, so only relations between the
// figures can be checked. Available space may be zero on a full disk, while the total may not.
TEST(StatvfsDiskSpace, ReadsAFolderAndFailsOnAMissingOne) {
  QTemporaryDir dir;
  const auto space = StatvfsDiskSpace(dir.path()).read();
  ASSERT_TRUE(space);
  EXPECT_GT(space->totalBytes, 0);
  EXPECT_GE(space->availableBytes, 0);
  EXPECT_LE(space->availableBytes, space->totalBytes);
  EXPECT_FALSE(StatvfsDiskSpace(dir.path() + "/missing").read());
}
