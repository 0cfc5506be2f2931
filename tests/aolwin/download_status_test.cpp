#include "aolwin/download_status.h"

#include <gtest/gtest.h>

#include "support/client_world_test.h"

namespace jelt::aolwin {
namespace {

class DownloadStatusTest : public test::ClientWorldTest {};

TEST_F(DownloadStatusTest, WithoutADownloadWindowEveryPartIsNotDownloading) {
  world_.client.OpenUpload("Now Uploading song.mp3");  // a gauge and a status, top-level
  EXPECT_EQ(FindDownloadWindow(client_), 0u);
  EXPECT_EQ(DownloadFileName(client_), "Not Downloading");
  EXPECT_EQ(DownloadPercent(client_), "Not Downloading");
  EXPECT_EQ(DownloadTimeLeft(client_), "Not Downloading");
}

TEST_F(DownloadStatusTest, ThePartsComeFromTheStaticsAndTheCaption) {
  struct Case {
    std::string caption;
    std::string percent;
  };
  const Case cases[] = {
      {"File Transfer - 42%", "42%"},
      {"A - B - 7%", "B - 7%"},  // after the first " - "
      {"99% done", "% done"},    // none: the first two characters go
      {"é", ""},                 // shorter than two characters, counted as the client does
  };
  for (const Case& c : cases) {
    world_.client.OpenDownload("my song.mp3", c.caption, "3 minutes");
    EXPECT_EQ(DownloadFileName(client_), "my song.mp3");
    EXPECT_EQ(DownloadPercent(client_), c.percent) << c.caption;
    EXPECT_EQ(DownloadTimeLeft(client_), "3 minutes");
  }
}

}  // namespace
}  // namespace jelt::aolwin
