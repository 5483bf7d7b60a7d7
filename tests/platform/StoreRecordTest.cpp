/*
 * Checks that records written as JSON text read back unchanged and that faulty text gives exact
 * error messages. Part and Machine are sample records whose ReadFields name each key once. Read
 * runs them through RecordReader::Parse, and ErrorOf turns the RecordError thrown on the way into
 * its message, so a table of bad texts can be compared line by line. RecordWriter is tested both
 * through that round trip and against literal output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/store/RecordReader.h"
#include "platform/store/RecordWriter.h"

using eng::Presence;
using eng::RecordError;
using eng::RecordReader;
using eng::RecordWriter;

namespace {

struct Part {
    int32_t id = 0;
    float weight = 0.0f;
    void ReadFields(RecordReader& reader) {
        reader.Field("id", id);
        reader.Field("weight", weight);
    }
    // Uses the same keys as ReadFields; a key changed in one place only would break the round
    // trip.
    RecordWriter Written() const { return RecordWriter().Field("id", id).Field("weight", weight); }
};

// The defaults differ from what a zeroed record would hold, so a test can tell an untouched field
// from one that was read as zero.
struct Machine {
    int32_t id = -1;
    float speed = -1.0f;
    bool on = false;
    std::string name = "unnamed";
    std::vector<int32_t> codes;
    std::vector<float> factors;
    std::vector<std::string> tags;
    std::vector<std::vector<float>> points;
    Part main;
    std::vector<Part> parts;

    void ReadFields(RecordReader& reader) {
        reader.Field("id", id);
        reader.Field("speed", speed);
        reader.Field("on", on);
        reader.Field("name", name);
        reader.Field("codes", codes);
        reader.Field("factors", factors);
        reader.Field("tags", tags);
        reader.Field("points", points);
        // Nested records are read by passing the member function that reads one of them; Array
        // uses it for each element.
        reader.Object("main", main, &Part::ReadFields);
        reader.Array("parts", parts, &Part::ReadFields);
    }
};

Machine Read(const std::string& text) {
    Machine machine;
    // Parse calls back with a reader for the outermost object. If it throws, the half-filled
    // machine is dropped with the exception.
    RecordReader::Parse(text, "machine.json", [&](RecordReader& r) { machine.ReadFields(r); });
    return machine;
}

std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const RecordError& error) {
        return error.what();
    }
    // Reached when the text reads without trouble, so a missing error shows up as a plain
    // mismatch. Exceptions of other types are not caught and fail the test.
    return "no error";
}

}  // namespace

TEST(StoreRecord, WrittenRecordsReadBack) {
    const std::string text = RecordWriter()
                                 .Field("id", 7)
                                 .Field("speed", 12.5f)
                                 .Field("on", true)
                                 .Field("name", "a \"quoted\" name")
                                 .Field("codes", std::vector<int32_t>{1, -2})
                                 .Field("factors", std::vector<float>{0.1f, 2.0f})
                                 .Field("tags", std::vector<std::string>{"x", "y"})
                                 .Object("main", Part{3, 1.5f}.Written())
                                 .Array("parts", {Part{1, 0.25f}.Written(), Part{2, 4.0f}.Written()})
                                 .Text();
    const Machine m = Read(text);
    EXPECT_EQ(m.id, 7);
    EXPECT_EQ(m.speed, 12.5f);
    EXPECT_TRUE(m.on);
    EXPECT_EQ(m.name, "a \"quoted\" name");
    EXPECT_EQ(m.codes, (std::vector<int32_t>{1, -2}));
    // 0.1f has no exact binary form, so this equality holds only if the writer gives enough digits
    // to recover the same float.
    EXPECT_EQ(m.factors, (std::vector<float>{0.1f, 2.0f}));
    EXPECT_EQ(m.tags, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(m.main.id, 3);
    // An assertion rather than an expectation, because parts[1] below would be out of bounds in a
    // shorter list.
    ASSERT_EQ(m.parts.size(), 2u);
    EXPECT_EQ(m.parts[1].weight, 4.0f);
}

TEST(StoreRecord, ListsOfPointsReadRowByRow) {
    const Machine m = Read(R"({"points":[[1, 2.5, -3], [], [0.1]]})");
    // Whole numbers are accepted as floats, and an empty row stays in place as an empty list
    // instead of being dropped.
    EXPECT_EQ(m.points, (std::vector<std::vector<float>>{{1.0f, 2.5f, -3.0f}, {}, {0.1f}}));
    EXPECT_TRUE(Read(R"({"points":[]})").points.empty());
}

TEST(StoreRecord, UnknownKeysAreIgnoredAndAbsentFieldsKeepTheirValues) {
    // Unknown keys appear at both levels: "colour" in the machine and "extra" in its part. The
    // part gives no weight, so that keeps its 0.0f.
    const Machine m = Read(R"({"id":2,"colour":"red","main":{"id":4,"extra":[1]}})");
    EXPECT_EQ(m.id, 2);
    EXPECT_EQ(m.speed, -1.0f);
    EXPECT_EQ(m.name, "unnamed");
    EXPECT_TRUE(m.codes.empty());
    EXPECT_EQ(m.main.id, 4);
    EXPECT_EQ(m.main.weight, 0.0f);
}

TEST(StoreRecord, ProblemsNameTheFileTheKeyPathAndTheExpectedType) {
    // Each pair is a text and its full message. A path joins keys with dots and list positions,
    // counted from 0, in brackets: in the second part a null weight gives parts[1].weight, and the
    // "3" in the second row gives points[1][1]. Values that don't fit are refused, not clipped:
    // 2147483648 is one more than a 32-bit integer holds, and 1e300 is far above the largest
    // float, about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":"7"})", "machine.json: id: expected 32-bit integer, found string"},
        {R"({"id":1.5})", "machine.json: id: expected 32-bit integer, found number 1.5"},
        {R"({"id":2147483648})", "machine.json: id: expected 32-bit integer, found number 2147483648"},
        {R"({"speed":true})", "machine.json: speed: expected 32-bit float, found boolean true"},
        {R"({"speed":1e300})", "machine.json: speed: expected 32-bit float, found number 1e+300"},
        {R"({"on":1})", "machine.json: on: expected boolean, found number 1"},
        {R"({"codes":[1,"2"]})", "machine.json: codes[1]: expected 32-bit integers, found string"},
        {R"({"factors":3})", "machine.json: factors: expected array of 32-bit floats, found number 3"},
        {R"({"main":[]})", "machine.json: main: expected object, found array"},
        {R"({"points":[1]})", "machine.json: points[0]: expected array of 32-bit floats, found number 1"},
        {R"({"points":[[1],[2,"3"]]})", "machine.json: points[1][1]: expected 32-bit float, found string"},
        {R"({"points":{}})", "machine.json: points: expected array of arrays of 32-bit floats, found object"},
        {R"({"parts":[{"id":1},{"weight":null}]})", "machine.json: parts[1].weight: expected 32-bit float, found null"},
        {R"({"parts":[3]})", "machine.json: parts[0]: expected object, found number 3"},
        {R"([1,2])", "machine.json: (whole text): expected object, found array"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(ErrorOf(text), message) << text;
}

TEST(StoreRecord, TextThatIsNotJsonIsReportedWithItsPlace) {
    const std::string message = ErrorOf("{\"id\": 1,\n \"name\": }");
    EXPECT_THAT(message, testing::StartsWith("machine.json: (whole text): not JSON: "));
    EXPECT_THAT(message, testing::HasSubstr("line 2"));
}

TEST(StoreRecord, RequiredKeysMustBePresent) {
    int32_t id = 0;
    std::vector<Part> parts;
    // Without Presence::Required an absent key is no error, as the test of absent fields above
    // relies on.
    const auto readId = [&](RecordReader& r) { r.Field("id", id, Presence::Required); };
    const auto readParts = [&](RecordReader& r) { r.Array("parts", parts, &Part::ReadFields, Presence::Required); };
    EXPECT_NO_THROW(RecordReader::Parse(R"({"id":3})", "f", readId));
    EXPECT_EQ(id, 3);
    try {
        RecordReader::Parse("{}", "f", readParts);
        // Runs only if Parse did not throw; it ends the test as failed.
        FAIL() << "no error";
    } catch (const RecordError& error) {
        EXPECT_STREQ(error.what(), "f: parts: missing (expected array of objects)");
        EXPECT_EQ(error.File(), "f");
        EXPECT_EQ(error.KeyPath(), "parts");
    }
}

TEST(StoreRecord, WriterIsCompactAndKeepsTheGivenOrder) {
    EXPECT_EQ(RecordWriter()
                  .Field("keys", std::vector<std::string>{"Money"})
                  .Field("values", std::vector<int32_t>{350})
                  .Text(),
              R"({"keys":["Money"],"values":[350]})");
    EXPECT_EQ(RecordWriter().Field("keys", std::vector<std::string>{}).Field("values", std::vector<int32_t>{}).Text(),
              R"({"keys":[],"values":[]})");
    // The keys are out of alphabetical order on purpose, so a writer that sorts them would fail.
    // 0.1f must come out as 0.1, not as the longer 0.10000000149011612 that widening it to double
    // would give.
    EXPECT_EQ(RecordWriter().Field("z", 0.1f).Field("a", false).Field("m", "t\n").Text(),
              R"({"z":0.1,"a":false,"m":"t\n"})");
    EXPECT_EQ(RecordWriter().Text(), "{}");
}
