// CheckText with the general-text kind over 10 MB of mixed Japanese values, against the floor
// of converting the same values to code page 932 with iconv. Prints time(CheckText) / time(iconv).
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "checker/engine/check_text.h"

namespace {

// Values like those of a photo file: titles, places, remarks; mostly kanji and kana with some
// ASCII, digits, full-width letters and the odd machine-dependent or half-width character.
std::vector<std::string> MakeValues(std::size_t totalBytes) {
  const std::vector<std::string> pieces = {
      "工事", "写真", "施工状況", "出来形管理", "品質管理", "の", "を", "に", "撮影", "箇所",
      "コンクリート", "打設", "鉄筋", "配筋", "検査", "No.", "12", "3", "ＡＢ", "測点",
      "km", "+", "①", "ｺｳｼﾞ", "（", "）", "・", "東京都千代田区", "霞が関", "、", "。"};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(8, 60);
  std::vector<std::string> values;
  std::size_t bytes = 0;
  while (bytes < totalBytes) {
    std::string value;
    for (int n = length(random); n > 0; --n) value += pieces[pick(random)];
    bytes += value.size();
    values.push_back(std::move(value));
  }
  return values;
}

template <class Work>
double BestSeconds(Work work) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    auto start = std::chrono::steady_clock::now();
    work();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main() {
  std::vector<std::string> values = MakeValues(10u << 20);
  rv::check::CheckText("準備", rv::check::kGeneralText, 254);  // tables built outside the timing

  unsigned long long codes = 0;
  double checkText = BestSeconds([&] {
    for (const std::string& value : values)
      codes += rv::check::CheckText(value, rv::check::kGeneralText, 254);
  });

  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "check_text_bench: iconv has no CP932\n");
    return 1;
  }
  std::vector<char> buffer(4096);
  std::size_t converted = 0;
  double floor = BestSeconds([&] {
    for (const std::string& value : values) {
      char* in = const_cast<char*>(value.data());
      std::size_t inLeft = value.size();
      char* out = buffer.data();
      std::size_t outLeft = buffer.size();
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      iconv(cd, &in, &inLeft, &out, &outLeft);
      converted += buffer.size() - outLeft;
    }
  });
  iconv_close(cd);

  std::printf("check_text_bench: %zu values, 10 MB; CheckText kind 6 %.1f ms, iconv to CP932 "
              "%.1f ms (checksum %llu/%zu)\n",
              values.size(), checkText * 1e3, floor * 1e3, codes, converted);
  rv::bench::Targets targets("check_text_bench");
  targets.AtMost("ratio CheckText/iconv", checkText / floor, 2.0);
  return targets.ExitStatus();
}
