/*
 * Checks that the device identifier outlives a restart, that links are filtered before they are
 * opened, and that a data folder belongs to one holder at a time.
 */
#include "platform/device.h"

#include "platform/data_folder.h"
#include "support/engine_test.h"

namespace brim::platform {
namespace {

using DeviceTest = test::EngineTest;

TEST_F(DeviceTest, IdentifierLastsAndOnlyWebLinksOpen) {
    const auto identifier = Device::Current().UniqueIdentifier();
    RestartEngine();
    EXPECT_EQ(Device::Current().UniqueIdentifier(), identifier);

    // Only the first is a plain web address; a file, a leading option, a line break and an empty
    // text are dropped.
    for (const auto* url : {"https://example.org/a?b", "file:///etc/passwd", "-n http://x", "http://x\nrm", ""}) {
        Device::Current().OpenUrl(url);
    }
    EXPECT_THAT(Device::Current().OpenedUrls, testing::ElementsAre("https://example.org/a?b"));
}

TEST_F(DeviceTest, DataFolderIsPrivateAndHeldByOneGameAtATime) {
    const auto path = DataFolder() / "a/b";
    // The optional lets the test end the hold with reset; until then a second holder must throw.
    std::optional<platform::DataFolder> first(path);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);
    EXPECT_THROW(platform::DataFolder{path}, IOException);
    first.reset();
    EXPECT_NO_THROW(platform::DataFolder{path});
}

}  // namespace
}  // namespace brim::platform
