/*
 * Checks how table files become typed rows and how look-ups behave at their edges. Load wraps the
 * given rows in a varList, registers them as a resource and loads them at once, so each call can
 * reuse the one resource name. Misnamed or absent columns are merely reported, while a cell of the
 * wrong type throws.
 */
#include <gmock/gmock.h>

#include "data/tables/ConfisHelper.h"
#include "data/tables/GameTables.h"
#include "data/tables/StaticData.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Tables : public EngineTest {
protected:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& rows, ColumnProblems* problems = nullptr) {
        AddResource("Sample.json", "{\"varList\":[" + rows + "]}");
        return StaticDataLoader::ResourcesLoadData<T>("Sample", true, problems);
    }
};

TEST_F(Tables, KeepEveryRowAndKeyTheLastOfEach) {
    ColumnProblems problems;
    const auto table = Load<std_wheel>(R"({"id":5,"multi":1},{"multy":3},{"id":5,"multi":2})", &problems);
    // Repeated ids stay in varList, while varDic holds one entry for each. Key 5 keeps its first
    // place but takes the last row's multi, 2. The row without an id is filed under 0, and rows
    // are counted from 1 in the problems.
    EXPECT_EQ(table->varList.size(), 3u);
    EXPECT_EQ(table->varDic.front().second->multi, 2);
    EXPECT_TRUE(table->GetData(0));
    EXPECT_THAT(problems, Contains("row 2 has the unknown column multy"));
    EXPECT_THAT(problems, Contains("row 2 lacks the column id"));
    EXPECT_FALSE(StaticDataLoader::ResourcesLoadData<std_wheel>("Missing", true));
}

TEST_F(Tables, NameTheCellThatDoesNotFit) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits; it has to be refused
    // instead.
    for (const std::string value : {"1.5", "\"1\"", "4294967297", "[1]", "null"}) {
        EXPECT_THAT([&] { Load<std_wheel>("{},{\"multi\":" + value + "}"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Sample: row 2: " + value)));
    }
}

TEST_F(Tables, TheRegistryKeysItsTablesOnDemand) {
    AddResource("JsonConfig/std_audio.json", R"({"varList":[{"Id":7,"ResPath":"bell"}]})");
    StaticData::OnInit();
    EXPECT_EQ(StaticData::GetData<std_audio_data>(ConfigType::std_audio, 7)->ResPath, "bell");
    EXPECT_FALSE(StaticData::GetData<std_audio_data>(ConfigType::std_audio, 8));
    // Asking with the wrong row type gives null, even though the table does have a row 7.
    EXPECT_FALSE(StaticData::GetData<std_wheel_data>(ConfigType::std_audio, 7));
    EXPECT_FALSE(StaticData::GetData<std_wheel_data>(ConfigType::std_wheel, 7));
}

TEST_F(Tables, LookupsRespectTheirBounds) {
    EXPECT_FALSE(ConfisHelper::GetRoomLvInterval(1));
    GameTables& tables = Shared<GameTables>();
    const std::string ids = R"({"id":100},{"id":101},{"id":199},{"id":200})";
    tables.GroupRoomConfigs = Load<std_GroupRoom>(ids);
    tables.RoomResearchConfigs = Load<std_RoomResearch>(ids);
    tables.RoomIntervalConfigs =
        Load<std_RoomInterval>(R"({"id":2,"minLv":1,"maxLv":10},{"id":1,"minLv":10,"maxLv":20})");
    tables.employeeNameConfigs = Load<std_employeeName>(R"({"id":1,"nameEN":"Bo Holt"})");

    EXPECT_EQ(ConfisHelper::GetGroupRoomConfigs(1).size(), 3u);
    EXPECT_EQ(ConfisHelper::GetGroupResearchs(1).size(), 2u);
    // Level 10 belongs to both intervals, and the row that comes first in the file wins, not the
    // one with the lower id.
    EXPECT_EQ(ConfisHelper::GetRoomLvInterval(10)->id, 2);
    EXPECT_FALSE(ConfisHelper::GetRoomLvInterval(21));
    EXPECT_EQ(ConfisHelper::GetEmployeNameByID(1), "Bo Holt");
    EXPECT_EQ(ConfisHelper::GetEmployeNameByID(2), "");
}

}  // namespace
}  // namespace ringside
