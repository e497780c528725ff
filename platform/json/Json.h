// Tolerant JSON over nlohmann-json: a read view that answers the caller's default instead of
// throwing, the stored-list form {"Items":[...]}, and record snapshots described by a field table,
// with a strict reading of records for text that comes from outside.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace json {

// The underlying tree. Objects keep their members in the order they were read or added.
using Document = nlohmann::ordered_json;

// -------------------------------------------------------------------------------------------------
// Conversions between C++ values and JSON nodes.
//
// Codec<T>::Encode(value) builds a node; Codec<T>::Decode(node, value) stores the node into value
// and returns true, or leaves value untouched and returns false when the node has the wrong type or
// does not fit. Supported: bool, integers, enums (as their number), float, double, std::string,
// records (types with a JsonFields() table), std::vector of any of these and std::optional of any
// of these (nothing is written as null).
//
// Reading rules: integers accept integral JSON numbers in range and floating numbers truncated
// toward zero when the truncated value is in range; float and double accept any number (a float
// rejects values beyond its range). JSON null stored into a string or a list makes it empty.
//
// Writing rules: integers as integers, bools as true/false, float and double with a decimal point
// ("100.0", "0.5") and the shortest digits that read back to the same value ("0.1" for 0.1f). Small
// and large magnitudes use the exponent form with a lower-case e ("1e-05", "1e+20"). NaN and
// infinities have no JSON form and are written as null.
// -------------------------------------------------------------------------------------------------

template <class T>
struct Codec;

template <class T>
concept Storable = requires(const T& v, const Document& d, T& out) {
  { Codec<T>::Encode(v) } -> std::same_as<Document>;
  { Codec<T>::Decode(d, out) } -> std::same_as<bool>;
};

template <class Rec>
class Fields;

// A record is a type that declares `static const json::Fields<Rec>& JsonFields()`.
template <class T>
concept Record = std::is_class_v<T> && requires {
  { T::JsonFields() } -> std::same_as<const Fields<T>&>;
};

namespace detail {

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                  !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                  !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

template <Integer T>
std::optional<T> ReadInteger(const Document& d) {
  if (d.is_number_unsigned()) {
    const auto u = d.get<std::uint64_t>();
    if (!std::in_range<T>(u)) return std::nullopt;
    return static_cast<T>(u);
  }
  if (d.is_number_integer()) {
    const auto i = d.get<std::int64_t>();
    if (!std::in_range<T>(i)) return std::nullopt;
    return static_cast<T>(i);
  }
  if (d.is_number_float()) {
    const double x = d.get<double>();
    if (!std::isfinite(x)) return std::nullopt;
    const double t = std::trunc(x);
    // Both bounds are powers of two, so they are exact as doubles.
    const double lower = static_cast<double>(std::numeric_limits<T>::min());
    const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (t < lower || t >= upper) return std::nullopt;
    return static_cast<T>(t);
  }
  return std::nullopt;
}

std::optional<double> ReadDouble(const Document& d);
std::optional<float> ReadFloat(const Document& d);
// A float as the double with the float's shortest digits, so that it is written as "0.1", not
// "0.10000000149011612".
Document FloatNode(float f);

// Compact (indent < 0) or pretty text; invalid UTF-8 in strings is replaced by U+FFFD.
std::string DumpText(const Document& d, int indent);

enum class TopLevel { Failed, Empty, Object };
// Parses text that should hold one object. Empty or white-space text and a bare null read as Empty;
// anything else that is not an object fails.
TopLevel ParseObjectText(std::string_view text, Document& out);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The last member of obj whose name matches name ignoring ASCII case, or nullptr.
const Document* FindIgnoreCase(const Document& obj, std::string_view name);

}  // namespace detail

template <>
struct Codec<bool> {
  static Document Encode(bool v) { return Document(v); }
  static bool Decode(const Document& d, bool& out) {
    if (!d.is_boolean()) return false;
    out = d.get<bool>();
    return true;
  }
};

template <detail::Integer T>
struct Codec<T> {
  static Document Encode(T v) { return Document(v); }
  static bool Decode(const Document& d, T& out) {
    const auto v = detail::ReadInteger<T>(d);
    if (!v) return false;
    out = *v;
    return true;
  }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  using Underlying = std::underlying_type_t<T>;
  static Document Encode(T v) { return Document(static_cast<Underlying>(v)); }
  static bool Decode(const Document& d, T& out) {
    const auto v = detail::ReadInteger<Underlying>(d);
    if (!v) return false;
    out = static_cast<T>(*v);
    return true;
  }
};

template <>
struct Codec<double> {
  static Document Encode(double v) { return Document(v); }
  static bool Decode(const Document& d, double& out) {
    const auto v = detail::ReadDouble(d);
    if (!v) return false;
    out = *v;
    return true;
  }
};

template <>
struct Codec<float> {
  static Document Encode(float v) { return detail::FloatNode(v); }
  static bool Decode(const Document& d, float& out) {
    const auto v = detail::ReadFloat(d);
    if (!v) return false;
    out = *v;
    return true;
  }
};

template <>
struct Codec<std::string> {
  static Document Encode(const std::string& v) { return Document(v); }
  static bool Decode(const Document& d, std::string& out) {
    if (d.is_null()) {
      out.clear();
      return true;
    }
    if (!d.is_string()) return false;
    out = d.get_ref<const std::string&>();
    return true;
  }
};

template <Storable T>
struct Codec<std::vector<T>> {
  static Document Encode(const std::vector<T>& v) {
    Document arr = Document::array();
    for (const T& e : v) arr.push_back(Codec<T>::Encode(e));
    return arr;
  }
  // Elements of the wrong type read as a default-constructed element, so positions are kept.
  static bool Decode(const Document& d, std::vector<T>& out) {
    if (d.is_null()) {
      out.clear();
      return true;
    }
    if (!d.is_array()) return false;
    std::vector<T> items;
    items.reserve(d.size());
    for (const Document& e : d) {
      T item{};
      Codec<T>::Decode(e, item);
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

// An absent value: written as null, and null reads as nothing. Any other node reads into the held
// value (a fresh one when there is none) by T's own rules; a node T refuses leaves out alone.
template <Storable T>
struct Codec<std::optional<T>> {
  static Document Encode(const std::optional<T>& v) { return v ? Codec<T>::Encode(*v) : Document(nullptr); }
  static bool Decode(const Document& d, std::optional<T>& out) {
    if (d.is_null()) {
      out.reset();
      return true;
    }
    T item = out ? *out : T{};
    if (!Codec<T>::Decode(d, item)) return false;
    out = std::move(item);
    return true;
  }
};

// A record reads into the existing value: members present in the node overwrite, the rest stay.
template <Record T>
struct Codec<T> {
  static Document Encode(const T& v) {
    Document d = Document::object();
    T::JsonFields().Write(v, d);
    return d;
  }
  static bool Decode(const Document& d, T& out) {
    if (!d.is_object()) return false;
    T::JsonFields().Read(d, out);
    return true;
  }
};

// -------------------------------------------------------------------------------------------------
// Strict reading, for text that comes from outside the game (a backup fetched from the backend).
//
// StrictCodec<T>::Decode(node, out, ctx) stores the node into out and returns true, or records in
// ctx a reason that names the member path ("rooms[2].level: expected an integer, got a string")
// and returns false. Unlike Codec it refuses a node of another JSON type (a float or a string where
// an integer is declared, an array where an object is), integers outside the declared type,
// non-finite floats, texts longer than the context's bound and lists longer than theirs. Names
// still match ignoring case, unknown members are still skipped, and null still reads as an empty
// text or list, or as nothing for an optional. A failed read may leave out half written; the
// whole-text reader below works on a copy.
// -------------------------------------------------------------------------------------------------

struct StrictLimits {
  std::size_t maxTextLength = 256;  // code points
  std::size_t maxListLength = 10000;
};

class StrictContext {
 public:
  explicit StrictContext(StrictLimits limits = {}) : limits_(limits) {}

  const StrictLimits& Limits() const { return limits_; }
  // Keeps the first failure as "path: reason" (the bare reason at the top) and returns false.
  bool Fail(std::string_view reason);
  const std::string& Error() const { return error_; }
  // The member path being read: "rooms[2].level".
  std::string Path() const;

  // One member name or element index of the path, for as long as it lives.
  class Step {
   public:
    Step(StrictContext& ctx, std::string_view member) : ctx_(ctx) { ctx_.path_.push_back("." + std::string(member)); }
    Step(StrictContext& ctx, std::size_t index) : ctx_(ctx) {
      ctx_.path_.push_back("[" + std::to_string(index) + "]");
    }
    ~Step() { ctx_.path_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    StrictContext& ctx_;
  };

 private:
  StrictLimits limits_;
  std::vector<std::string> path_;
  std::string error_;
};

template <class T>
struct StrictCodec;

template <class T>
concept StrictStorable = requires(const Document& d, T& out, StrictContext& ctx) {
  { StrictCodec<T>::Decode(d, out, ctx) } -> std::same_as<bool>;
};

namespace detail {
// "null", "a boolean", "an integer", "a float", "a string", "an array" or "an object".
const char* KindName(const Document& d);
bool FailExpected(StrictContext& ctx, const char* expected, const Document& got);
// Code points of UTF-8 text (continuation bytes are not counted).
std::size_t TextLength(std::string_view text);
// Refuses a list of size entries longer than most.
bool FailListLength(StrictContext& ctx, std::size_t size, std::size_t most);

template <Integer T>
bool DecodeIntegerStrict(const Document& d, T& out, StrictContext& ctx) {
  if (!d.is_number_integer()) return FailExpected(ctx, "an integer", d);
  const auto v = ReadInteger<T>(d);
  if (!v) return ctx.Fail("integer " + d.dump() + " out of range");
  out = *v;
  return true;
}
}  // namespace detail

template <>
struct StrictCodec<bool> {
  static bool Decode(const Document& d, bool& out, StrictContext& ctx) {
    if (!d.is_boolean()) return detail::FailExpected(ctx, "a boolean", d);
    out = d.get<bool>();
    return true;
  }
};

template <detail::Integer T>
struct StrictCodec<T> {
  static bool Decode(const Document& d, T& out, StrictContext& ctx) { return detail::DecodeIntegerStrict(d, out, ctx); }
};

template <class T>
requires std::is_enum_v<T>
struct StrictCodec<T> {
  static bool Decode(const Document& d, T& out, StrictContext& ctx) {
    std::underlying_type_t<T> v{};
    if (!detail::DecodeIntegerStrict(d, v, ctx)) return false;
    out = static_cast<T>(v);
    return true;
  }
};

template <>
struct StrictCodec<double> {
  static bool Decode(const Document& d, double& out, StrictContext& ctx) {
    if (!d.is_number()) return detail::FailExpected(ctx, "a number", d);
    const double v = d.get<double>();
    if (!std::isfinite(v)) return ctx.Fail("number is not finite");
    out = v;
    return true;
  }
};

template <>
struct StrictCodec<float> {
  static bool Decode(const Document& d, float& out, StrictContext& ctx) {
    if (!d.is_number()) return detail::FailExpected(ctx, "a number", d);
    const auto v = detail::ReadFloat(d);
    if (!v || !std::isfinite(*v)) return ctx.Fail("number is not a finite float");
    out = *v;
    return true;
  }
};

template <>
struct StrictCodec<std::string> {
  static bool Decode(const Document& d, std::string& out, StrictContext& ctx) {
    if (d.is_null()) {
      out.clear();
      return true;
    }
    if (!d.is_string()) return detail::FailExpected(ctx, "a string", d);
    const std::string& text = d.get_ref<const std::string&>();
    const std::size_t length = detail::TextLength(text);
    if (length > ctx.Limits().maxTextLength)
      return ctx.Fail("text of " + std::to_string(length) + " characters, at most " +
                      std::to_string(ctx.Limits().maxTextLength));
    out = text;
    return true;
  }
};

template <StrictStorable T>
struct StrictCodec<std::vector<T>> {
  static bool Decode(const Document& d, std::vector<T>& out, StrictContext& ctx) {
    if (d.is_null()) {
      out.clear();
      return true;
    }
    if (!d.is_array()) return detail::FailExpected(ctx, "an array", d);
    if (d.size() > ctx.Limits().maxListLength)
      return detail::FailListLength(ctx, d.size(), ctx.Limits().maxListLength);
    std::vector<T> items;
    items.reserve(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
      const StrictContext::Step step(ctx, i);
      T item{};
      if (!StrictCodec<T>::Decode(d[i], item, ctx)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

template <StrictStorable T>
struct StrictCodec<std::optional<T>> {
  static bool Decode(const Document& d, std::optional<T>& out, StrictContext& ctx) {
    if (d.is_null()) {
      out.reset();
      return true;
    }
    T item = out ? *out : T{};
    if (!StrictCodec<T>::Decode(d, item, ctx)) return false;
    out = std::move(item);
    return true;
  }
};

template <Record T>
struct StrictCodec<T> {
  static bool Decode(const Document& d, T& out, StrictContext& ctx) {
    if (!d.is_object()) return detail::FailExpected(ctx, "an object", d);
    return T::JsonFields().ReadStrict(d, out, ctx);
  }
};

// -------------------------------------------------------------------------------------------------
// Field tables.
//
//   struct Score {
//     int32_t level = 0;
//     float best = 0;
//     std::vector<Entry> entries;
//     static const json::Fields<Score>& JsonFields() {
//       static const json::Fields<Score> fields{
//           {"level", &Score::level}, {"best", &Score::best}, {"entries", &Score::entries}};
//       return fields;
//     }
//   };
//
// Members are written in table order under the table's names. On reading, text members are matched
// to the table ignoring ASCII case (a later duplicate wins), unknown members are skipped, and
// members of the wrong type leave the record's value alone. A third entry, {"flags", &Rec::flags,
// 31}, bounds the length of a list member for strict reading below the context's own bound.
// -------------------------------------------------------------------------------------------------

template <class Rec>
class Field {
 public:
  template <class M, class Owner>
  requires Storable<M> && std::is_base_of_v<Owner, Rec> Field(std::string_view name,
                                                              M Owner::*member,
                                                              std::size_t maxListLength = 0)
      : name_(name),
        encode_([member](const Rec& r) { return Codec<M>::Encode(r.*member); }),
        decode_([member](const Document& d, Rec& r) { Codec<M>::Decode(d, r.*member); }),
        decodeStrict_([member, maxListLength](const Document& d, Rec& r, StrictContext& ctx) {
          if (maxListLength > 0 && d.is_array() && d.size() > maxListLength)
            return detail::FailListLength(ctx, d.size(), maxListLength);
          if constexpr (StrictStorable<M>) {
            return StrictCodec<M>::Decode(d, r.*member, ctx);
          } else {
            return ctx.Fail("member has no strict form");
          }
        }) {}

  const std::string& Name() const { return name_; }
  Document Encode(const Rec& rec) const { return encode_(rec); }
  void Decode(const Document& d, Rec& rec) const { decode_(d, rec); }
  bool DecodeStrict(const Document& d, Rec& rec, StrictContext& ctx) const { return decodeStrict_(d, rec, ctx); }

 private:
  std::string name_;
  std::function<Document(const Rec&)> encode_;
  std::function<void(const Document&, Rec&)> decode_;
  std::function<bool(const Document&, Rec&, StrictContext&)> decodeStrict_;
};

template <class Rec>
class Fields {
 public:
  Fields(std::initializer_list<Field<Rec>> fields) : fields_(fields) {}

  const std::vector<Field<Rec>>& All() const { return fields_; }

  // The field whose name matches ignoring ASCII case, or nullptr.
  const Field<Rec>* Find(std::string_view name) const {
    for (const Field<Rec>& f : fields_)
      if (detail::EqualsIgnoreCase(f.Name(), name)) return &f;
    return nullptr;
  }

  void Write(const Rec& rec, Document& out) const {
    for (const Field<Rec>& f : fields_) out[f.Name()] = f.Encode(rec);
  }

  void Read(const Document& in, Rec& rec) const {
    if (!in.is_object()) return;
    for (auto it = in.begin(); it != in.end(); ++it)
      if (const Field<Rec>* f = Find(it.key())) f->Decode(it.value(), rec);
  }

  // Strict reading (see StrictCodec): stops at the first member that fails.
  bool ReadStrict(const Document& in, Rec& rec, StrictContext& ctx) const {
    if (!in.is_object()) return detail::FailExpected(ctx, "an object", in);
    for (auto it = in.begin(); it != in.end(); ++it) {
      const Field<Rec>* f = Find(it.key());
      if (!f) continue;
      const StrictContext::Step step(ctx, f->Name());
      if (!f->DecodeStrict(it.value(), rec, ctx)) return false;
    }
    return true;
  }

 private:
  std::vector<Field<Rec>> fields_;
};

// -------------------------------------------------------------------------------------------------
// The tolerant view. A Value owns its tree; reads never throw, and a missing key, an index out of
// range, a null or a wrong type all read as the caller's default.
// -------------------------------------------------------------------------------------------------

class Value {
 public:
  Value() = default;  // null
  explicit Value(Document doc) : doc_(std::move(doc)) {}

  static Value Object() { return Value(Document::object()); }
  static Value Array() { return Value(Document::array()); }
  template <Storable T>
  static Value From(const T& v) {
    return Value(Codec<T>::Encode(v));
  }

  bool IsNull() const { return doc_.is_null(); }
  bool IsObject() const { return doc_.is_object(); }
  bool IsArray() const { return doc_.is_array(); }
  bool IsString() const { return doc_.is_string(); }
  bool IsNumber() const { return doc_.is_number(); }
  bool IsBool() const { return doc_.is_boolean(); }

  // Members of an object or elements of an array; 0 for anything else.
  std::size_t Size() const;
  // Exact (case-sensitive) member lookup.
  bool Has(std::string_view key) const;
  // Member names in order; empty for non-objects.
  std::vector<std::string> Keys() const;

  // Copies of a member or an element; null when absent.
  Value Member(std::string_view key) const;
  Value At(std::size_t index) const;

  template <Storable T>
  T Get(std::string_view key, T def) const {
    return Read(Find(key), std::move(def));
  }
  std::string Get(std::string_view key, const char* def) const {
    return Get<std::string>(key, std::string(def ? def : ""));
  }
  template <Storable T>
  T GetAt(std::size_t index, T def) const {
    return Read(FindAt(index), std::move(def));
  }
  std::string GetAt(std::size_t index, const char* def) const {
    return GetAt<std::string>(index, std::string(def ? def : ""));
  }
  // This value itself as T.
  template <Storable T>
  T As(T def) const {
    return Read(&doc_, std::move(def));
  }

  // Writing. Set makes a null value an object and Add makes it an array; on any other kind they do
  // nothing and return false.
  template <Storable T>
  bool Set(std::string_view key, const T& v) {
    return SetNode(key, Codec<T>::Encode(v));
  }
  bool Set(std::string_view key, const char* v) { return Set(key, std::string(v ? v : "")); }
  bool Set(std::string_view key, const Value& v) { return SetNode(key, v.doc_); }
  template <Storable T>
  bool Add(const T& v) {
    return AddNode(Codec<T>::Encode(v));
  }
  bool Add(const char* v) { return Add(std::string(v ? v : "")); }
  bool Add(const Value& v) { return AddNode(v.doc_); }
  bool Remove(std::string_view key);

  // Compact text, and pretty text indented by four spaces. Invalid UTF-8 is replaced by U+FFFD.
  std::string Dump() const;
  std::string DumpPretty() const;

  const Document& Doc() const { return doc_; }
  Document& Doc() { return doc_; }

 private:
  const Document* Find(std::string_view key) const;
  const Document* FindAt(std::size_t index) const;
  bool SetNode(std::string_view key, Document node);
  bool AddNode(Document node);

  template <class T>
  static T Read(const Document* node, T def) {
    if (!node || node->is_null()) return def;
    T v = std::move(def);
    Codec<T>::Decode(*node, v);
    return v;
  }

  Document doc_;
};

// How deep arrays and objects may nest in parsed text. Deeper text is refused before any tree is
// built, so reading, copying and writing a parsed tree never runs out of stack. Saved data, remote
// answers and codes use the default; asset files allow more so their loaders can name the key that
// holds an over-deep value.
inline constexpr std::size_t kMaxDepth = 512;
inline constexpr std::size_t kMaxAssetDepth = 100000;

// Parses text; on failure returns nothing and, when asked, the reason.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr, std::size_t maxDepth = kMaxDepth);
// The same into a bare tree; false (out untouched) on failure.
bool ParseDocument(std::string_view text, Document& out, std::string* error = nullptr,
                   std::size_t maxDepth = kMaxDepth);
// True when arrays and objects nest more than limit levels inside d (a scalar is level 0, [] is 1).
// Walks without recursion, so it is safe on any tree.
bool DeeperThan(const Document& d, std::size_t limit);

// -------------------------------------------------------------------------------------------------
// The stored-list form: {"Items":[...]}.
// -------------------------------------------------------------------------------------------------

template <Storable T>
std::string ToItemsText(const std::vector<T>& items) {
  Document d = Document::object();
  d["Items"] = Codec<std::vector<T>>::Encode(items);
  return detail::DumpText(d, -1);
}

// Reads the list into out (cleared first). Text that is empty, null, or an object without Items
// reads as an empty list. Text that does not parse, is not an object, or whose Items is not a list
// returns false with out left empty.
template <Storable T>
bool FromItemsText(std::string_view text, std::vector<T>& out) {
  out.clear();
  Document d;
  switch (detail::ParseObjectText(text, d)) {
    case detail::TopLevel::Failed:
      return false;
    case detail::TopLevel::Empty:
      return true;
    case detail::TopLevel::Object:
      break;
  }
  const Document* items = detail::FindIgnoreCase(d, "Items");
  if (!items || items->is_null()) return true;
  if (!items->is_array()) return false;
  return Codec<std::vector<T>>::Decode(*items, out);
}

// -------------------------------------------------------------------------------------------------
// Record snapshots.
// -------------------------------------------------------------------------------------------------

template <Record Rec>
std::string ToJsonText(const Rec& rec, bool pretty = false) {
  return detail::DumpText(Codec<Rec>::Encode(rec), pretty ? 4 : -1);
}

// Overwrites the members of rec that the text holds. Empty or null text reads as an empty record
// (true, nothing changed); text that does not parse or is not an object returns false and leaves
// rec alone.
template <Record Rec>
bool FromJsonText(std::string_view text, Rec& rec) {
  Document d;
  switch (detail::ParseObjectText(text, d)) {
    case detail::TopLevel::Failed:
      return false;
    case detail::TopLevel::Empty:
      return true;
    case detail::TopLevel::Object:
      break;
  }
  return Codec<Rec>::Decode(d, rec);
}

// Strict reading of a whole record from text that comes from outside. The record is read from an
// empty one, so members the text lacks come out empty, and rec is replaced only when everything
// reads. Text that does not parse (deeper than kMaxDepth included), empty text, null and anything
// but an object fail too. On failure rec is untouched and error, when given, holds the reason.
template <Record Rec>
bool FromJsonTextStrict(std::string_view text, Rec& rec, std::string* error = nullptr,
                        StrictLimits limits = {}) {
  Document d;
  std::string reason;
  if (!ParseDocument(text, d, &reason)) {
    if (error) *error = "malformed JSON: " + reason;
    return false;
  }
  StrictContext ctx(limits);
  Rec fresh{};
  if (!StrictCodec<Rec>::Decode(d, fresh, ctx)) {
    if (error) *error = ctx.Error();
    return false;
  }
  rec = std::move(fresh);
  return true;
}

// A fresh record read from text, or nothing when the text is bad.
template <Record Rec>
std::optional<Rec> FromJsonText(std::string_view text) {
  Rec rec{};
  if (!FromJsonText(text, rec)) return std::nullopt;
  return rec;
}

}  // namespace json
