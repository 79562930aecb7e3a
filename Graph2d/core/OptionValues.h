// A program's options as name/value pairs in the order given, whether they
// came from a command line or from a web page's address: the programs read
// them with one piece of code, so both say the same about a bad value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace g2d {

class OptionValues {
 public:
  // A flag is added with an empty value.
  void Add(std::string name, std::string value = {}) { pairs_.emplace_back(std::move(name), std::move(value)); }

  [[nodiscard]] bool IsSet(std::string_view name) const {
    for (const auto& [n, v] : pairs_)
      if (n == name) return true;
    return false;
  }
  // Every value of the option, in the order given.
  [[nodiscard]] std::vector<std::string> Values(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [n, v] : pairs_)
      if (n == name) values.push_back(v);
    return values;
  }
  // The last value given, or nothing.
  [[nodiscard]] std::optional<std::string> Last(std::string_view name) const {
    for (auto it = pairs_.rbegin(); it != pairs_.rend(); ++it)
      if (it->first == name) return it->second;
    return std::nullopt;
  }
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& All() const { return pairs_; }

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace g2d
