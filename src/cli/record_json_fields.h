#pragma once
// The building blocks of the record serializers: a JSON value for every
// field type, and FIELD(name), which names a field of the record `r` with
// its own name so key and field cannot drift apart.

#include <cstddef>
#include <type_traits>

#include "cli/record_json.h"
#include "world/fixed_string.h"

namespace tornelio::cli {

template <class T>
requires std::is_arithmetic_v<T> Json JsonValue(T value) {
  return Json(value);
}

template <std::size_t N>
Json JsonValue(const FixedString<N>& text) {
  return text.utf8();
}

template <class T, std::size_t N>
Json JsonValue(const T (&values)[N]) {
  Json out = Json::array();
  for (const T& value : values)
    out.push_back(JsonValue(value));
  return out;
}

}  // namespace tornelio::cli

#define FIELD(name) \
  { #name, ::tornelio::cli::JsonValue(r.name) }
