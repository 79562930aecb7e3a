// Small JSON writing for the pages' modules: the C++ side hands the page
// plain records as JSON text, which the page reads with JSON.parse.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace web {

// A JSON string literal for UTF-8 text (quotes included).
inline std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

// Builds one JSON object: Add("key", value) in order, then Text().
class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string_view text) { return Raw(key, JsonString(text)); }
  JsonObject& Add(std::string_view key, const char* text) { return Raw(key, JsonString(text)); }
  JsonObject& Add(std::string_view key, const std::string& text) { return Raw(key, JsonString(text)); }
  JsonObject& Add(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
  JsonObject& Add(std::string_view key, long long value) { return Raw(key, std::to_string(value)); }
  JsonObject& Add(std::string_view key, int value) { return Raw(key, std::to_string(value)); }
  // A value that is JSON already (an object, an array, a number).
  JsonObject& Raw(std::string_view key, std::string_view json) {
    text_ += text_.size() > 1 ? "," : "";
    text_ += JsonString(key);
    text_ += ':';
    text_ += json;
    return *this;
  }
  [[nodiscard]] std::string Text() const { return text_ + "}"; }

 private:
  std::string text_ = "{";
};

// Percent-encodes text for a page address's query (UTF-8 bytes; letters,
// digits and -._~ stay as they are).
inline std::string QueryEscape(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~') {
      out += c;
    } else {
      out += '%';
      out += hex[b >> 4];
      out += hex[b & 15];
    }
  }
  return out;
}

}  // namespace web
