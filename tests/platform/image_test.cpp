#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/text_edit.h"

namespace quillor::ui {
namespace {

TEST(ImageTest, BmpRoundTripKeepsEveryPixel) {
  Image image(3, 2);
  image.Set(0, 0, Rgb(255, 0, 0));
  image.Set(2, 1, Rgb(1, 2, 3));
  image.Set(1, 0, Rgb(70, 53, 133));
  EXPECT_EQ(DecodeBmp(EncodeBmp(image)), image);
}

TEST(ImageTest, MalformedBmpBytesGiveAnEmptyImage) {
  std::vector<std::uint8_t> bytes = EncodeBmp(Image(4, 4, Rgb(9, 9, 9)));
  for (size_t cut : {size_t{0}, size_t{10}, size_t{54}, bytes.size() - 1}) {
    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_TRUE(DecodeBmp(truncated).Empty()) << cut;
  }
  bytes[22] = 0xFF;  // absurd height
  bytes[23] = 0xFF;
  bytes[24] = 0xFF;
  bytes[25] = 0x7F;
  EXPECT_TRUE(DecodeBmp(bytes).Empty());
}

TEST(ImageTest, PngHasSignatureAndChunks) {
  std::vector<std::uint8_t> png = EncodePng(Image(229, 451, Rgb(1, 2, 3)));
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(TextEditTest, KeepsTheCaretOnCharacterBoundariesWhateverIsTyped) {
  struct Case {
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {"1324", "1324"},
      {" 0 1324 \t", " 0 1324  "},
      {"a\x01\x7f" "b", "ab"},           // control characters dropped
      {"\xff\xfe" "12", "12"},           // malformed bytes dropped
      {"\xc3\xa9" "t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // UTF-8 kept
  };
  for (const Case& c : cases) {
    std::string text;
    size_t caret = 0;
    InsertText(text, caret, c.typed);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(caret, text.size());
  }
  std::string text = "\xc3\xa9x";
  size_t caret = text.size();
  ApplyEditKey(text, caret, platform::EditKey::kLeft);
  ApplyEditKey(text, caret, platform::EditKey::kBackspace);
  EXPECT_EQ(text, "x");
  EXPECT_EQ(caret, 0u);
  ApplyEditKey(text, caret, platform::EditKey::kBackspace);
  ApplyEditKey(text, caret, platform::EditKey::kDelete);
  ApplyEditKey(text, caret, platform::EditKey::kDelete);
  EXPECT_EQ(text, "");
}

TEST(TextEditTest, AHugePasteIsCutAtTheLimit) {
  std::string text;
  size_t caret = 0;
  InsertText(text, caret, std::string(100000, '7'));
  EXPECT_EQ(text.size(), kMaxTextLength);
  InsertText(text, caret, "8");
  EXPECT_EQ(text.size(), kMaxTextLength);
}

}  // namespace
}  // namespace quillor::ui
