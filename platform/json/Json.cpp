/*
 * Parses JSON text into nlohmann documents, writes them back as text and gives checked access to
 * their contents. Parsing goes through ParseDocument, which limits the nesting on the raw text
 * before the parser runs and turns its exceptions into a false result with a message. Writing goes
 * through DumpText and the recursive AppendNode, which lays out floats itself and leaves other
 * scalars to nlohmann. Value wraps one document, and its accessors answer a wrong kind or a
 * missing entry with null, false or a default Value. StrictContext collects the error of a strict
 * read together with the path to it.
 */
#include "platform/json/Json.h"

#include <charconv>
#include <exception>
#include <system_error>

namespace json {

bool StrictContext::Fail(std::string_view reason) {
  // Only the first failure is kept. The result is always false, so a reader can fail and return in
  // one statement.
  if (error_.empty()) {
    const std::string path = Path();
    error_ = path.empty() ? std::string(reason) : path + ": " + std::string(reason);
  }
  return false;
}

std::string StrictContext::Path() const {
  std::string out;
  for (const std::string& step : path_) out += step;
  // Steps ".a" and ".b" join to "a.b": only the leading dot is dropped.
  if (!out.empty() && out.front() == '.') out.erase(0, 1);
  return out;
}

namespace detail {

const char* KindName(const Document& d) {
  switch (d.type()) {
    case Document::value_t::null:
      return "null";
    case Document::value_t::boolean:
      return "a boolean";
    case Document::value_t::number_integer:
    case Document::value_t::number_unsigned:
      return "an integer";
    case Document::value_t::number_float:
      return "a float";
    case Document::value_t::string:
      return "a string";
    case Document::value_t::array:
      return "an array";
    case Document::value_t::object:
      return "an object";
    default:
      return "an unknown value";
  }
}

bool FailExpected(StrictContext& ctx, const char* expected, const Document& got) {
  return ctx.Fail(std::string("expected ") + expected + ", got " + KindName(got));
}

bool FailListLength(StrictContext& ctx, std::size_t size, std::size_t most) {
  return ctx.Fail("list of " + std::to_string(size) + " entries, at most " + std::to_string(most));
}

// Counts UTF-8 characters, not bytes: continuation bytes, of the form 10xxxxxx, are skipped, so a
// two-byte letter counts as 1.
std::size_t TextLength(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::optional<double> ReadDouble(const Document& d) {
  // Integers are accepted as well, so 3 reads as 3.0; strings holding digits are not.
  if (!d.is_number()) return std::nullopt;
  return d.get<double>();
}

std::optional<float> ReadFloat(const Document& d) {
  const auto v = ReadDouble(d);
  if (!v) return std::nullopt;
  // Values from the midpoint between the largest float and 2^128 upward would round to infinity.
  const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  // Written as a negated less-than so that NaN, for which every comparison is false, is rejected
  // too.
  if (!(std::fabs(*v) < limit)) return std::nullopt;
  return static_cast<float>(*v);
}

// Goes through the float's shortest text so the document holds the number a person would write:
// 0.1f widened directly is 0.10000000149..., while its text "0.1" parses to the double 0.1.
// Converted back to float, it is the same value.
Document FloatNode(float f) {
  if (!std::isfinite(f)) return Document(nullptr);
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, f);
  double d = static_cast<double>(f);
  if (written.ec == std::errc()) {
    double parsed = 0;
    const auto read = std::from_chars(buf, written.ptr, parsed);
    if (read.ec == std::errc()) d = parsed;
  }
  return Document(d);
}

namespace {

// Shortest round-trip digits, laid out as fixed text for magnitudes from 1e-4 up to below 1e15 and
// with an exponent otherwise; always with a decimal point or an exponent so it reads back as a
// floating number.
void AppendDouble(std::string& out, double x) {
  // JSON has no infinity or NaN.
  if (!std::isfinite(x)) {
    out += "null";
    return;
  }
  char buf[64];
  // Scientific form gives digits and exponent separately: 125 becomes "1.25e+02", that is digits
  // "125" and exponent 2.
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  const auto e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  int exponent = 0;
  // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                  exponent);
  if (sci.front() == '-') out += '-';
  const int count = static_cast<int>(digits.size());
  if (exponent >= -4 && exponent < 15) {
    if (exponent >= 0) {
      const int whole = exponent + 1;
      // No fraction digits remain: 1250 has digits "125" and exponent 3, so whole is 4, one zero
      // is appended and the text is "1250.0".
      if (count <= whole) {
        out += digits;
        out.append(static_cast<std::size_t>(whole - count), '0');
        out += ".0";
      } else {
        // The point falls inside the digits: 12.5 has digits "125" and whole 2, which gives "12"
        // and "5".
        out.append(digits, 0, static_cast<std::size_t>(whole));
        out += '.';
        out.append(digits, static_cast<std::size_t>(whole));
      }
    } else {
      out += "0.";
      // 0.00125 has exponent -3, so two zeros go between the point and the digits.
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    }
    return;
  }
  // Outside the fixed range: 1.5e20 gives "1.5e+20", and a single digit gets no point, as in
  // "1e+15".
  out += digits[0];
  if (count > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += 'e';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // The exponent has at least two digits, as in "1e-05".
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

void Newline(std::string& out, int indent, int depth) {
  // A negative indent means compact output, with no line breaks at all.
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth), ' ');
}

// Recurses once per nesting level, so the depth of the document bounds the stack used here.
void AppendNode(std::string& out, const Document& d, int indent, int depth) {
  switch (d.type()) {
    case Document::value_t::object: {
      if (d.empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      for (auto it = d.begin(); it != d.end(); ++it) {
        if (!first) out += ',';
        first = false;
        Newline(out, indent, depth + 1);
        // The key is dumped as a string document to get its quotes and escapes. The replace
        // handler substitutes invalid UTF-8, where the default one would throw.
        out += Document(it.key()).dump(-1, ' ', false, Document::error_handler_t::replace);
        out += indent < 0 ? ":" : ": ";
        AppendNode(out, it.value(), indent, depth + 1);
      }
      // The closing bracket lines up with the line that opened it, hence depth and not depth + 1.
      Newline(out, indent, depth);
      out += '}';
      return;
    }
    case Document::value_t::array: {
      if (d.empty()) {
        out += "[]";
        return;
      }
      out += '[';
      bool first = true;
      for (const Document& e : d) {
        if (!first) out += ',';
        first = false;
        Newline(out, indent, depth + 1);
        AppendNode(out, e, indent, depth + 1);
      }
      Newline(out, indent, depth);
      out += ']';
      return;
    }
    case Document::value_t::number_float:
      // Floats bypass dump so that their layout follows AppendDouble; integers keep nlohmann's
      // text.
      AppendDouble(out, d.get<double>());
      return;
    default:
      out += d.dump(-1, ' ', false, Document::error_handler_t::replace);
      return;
  }
}

}  // namespace

std::string DumpText(const Document& d, int indent) {
  std::string out;
  AppendNode(out, d, indent, 0);
  return out;
}

TopLevel ParseObjectText(std::string_view text, Document& out) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text and a literal null both count as Empty, not as failures. out is written only when
  // the result is Object.
  if (first == std::string_view::npos) return TopLevel::Empty;
  Document d;
  if (!ParseDocument(text, d)) return TopLevel::Failed;
  if (d.is_null()) return TopLevel::Empty;
  if (!d.is_object()) return TopLevel::Failed;
  out = std::move(d);
  return TopLevel::Object;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only ASCII letters are folded; any other byte, including those of accented UTF-8 letters,
    // must match exactly.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

const Document* FindIgnoreCase(const Document& obj, std::string_view name) {
  if (!obj.is_object()) return nullptr;
  const Document* found = nullptr;
  // The loop does not stop at a match, so of several keys that differ only in case, the last in
  // iteration order wins.
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (EqualsIgnoreCase(it.key(), name)) found = &it.value();
  return found;
}

}  // namespace detail

// nlohmann reports size 1 for a scalar; here anything but an object or array is 0.
std::size_t Value::Size() const { return doc_.is_object() || doc_.is_array() ? doc_.size() : 0; }

bool Value::Has(std::string_view key) const { return Find(key) != nullptr; }

std::vector<std::string> Value::Keys() const {
  std::vector<std::string> keys;
  if (!doc_.is_object()) return keys;
  keys.reserve(doc_.size());
  for (auto it = doc_.begin(); it != doc_.end(); ++it) keys.push_back(it.key());
  return keys;
}

Value Value::Member(std::string_view key) const {
  const Document* node = Find(key);
  // A missing key and a value that is no object give the same default Value; Has tells a present
  // key from an absent one.
  return node ? Value(*node) : Value();
}

Value Value::At(std::size_t index) const {
  const Document* node = FindAt(index);
  return node ? Value(*node) : Value();
}

bool Value::Remove(std::string_view key) {
  if (!doc_.is_object()) return false;
  const auto it = doc_.find(key);
  if (it == doc_.end()) return false;
  doc_.erase(it);
  return true;
}

std::string Value::Dump() const { return detail::DumpText(doc_, -1); }
std::string Value::DumpPretty() const { return detail::DumpText(doc_, 4); }

// The pointer goes into doc_, so it must not be kept across a change to this Value.
const Document* Value::Find(std::string_view key) const {
  if (!doc_.is_object()) return nullptr;
  const auto it = doc_.find(key);
  return it == doc_.end() ? nullptr : &*it;
}

const Document* Value::FindAt(std::size_t index) const {
  if (!doc_.is_array() || index >= doc_.size()) return nullptr;
  return &doc_[index];
}

bool Value::SetNode(std::string_view key, Document node) {
  // A null value turns into an object on its first set, so a default document can be filled
  // directly. Any other kind is refused and left unchanged; an existing key is overwritten.
  if (doc_.is_null()) doc_ = Document::object();
  if (!doc_.is_object()) return false;
  doc_[std::string(key)] = std::move(node);
  return true;
}

bool Value::AddNode(Document node) {
  // The same for lists: null becomes an array, anything else that is no array is refused.
  if (doc_.is_null()) doc_ = Document::array();
  if (!doc_.is_array()) return false;
  doc_.push_back(std::move(node));
  return true;
}

namespace {

// The offset of the bracket that opens nesting level limit+1, or npos. Brackets inside strings do
// not count; the text need not be valid (the parser judges that).
std::size_t FindTooDeep(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With limit 2, the text "[[[" returns offset 2, the third bracket.
      if (++depth > limit) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The test for depth above 0 keeps a stray closing bracket from wrapping the unsigned count
      // around.
      --depth;
    }
  }
  return std::string_view::npos;
}

std::string DepthError(std::string_view text, std::size_t at, std::size_t limit) {
  // Both count from 1, and the column counts bytes, so a multi-byte character advances it by more
  // than one.
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "nested deeper than " + std::to_string(limit) + " levels at line " + std::to_string(line) + ", column " +
         std::to_string(column);
}

}  // namespace

bool DeeperThan(const Document& d, std::size_t limit) {
  // An explicit stack instead of recursion, so a very deep document cannot exhaust the call stack.
  // The number is how many containers enclose the node.
  std::vector<std::pair<const Document*, std::size_t>> stack{{&d, 0}};
  while (!stack.empty()) {
    const auto [node, level] = stack.back();
    stack.pop_back();
    if (!node->is_structured()) continue;
    // For [[1]] and limit 1 the outer list has level 0 and passes, while the inner has level 1 and
    // makes 2, which is too deep. Scalars add no level.
    if (level + 1 > limit) return true;
    for (const Document& child : *node) stack.emplace_back(&child, level + 1);
  }
  return false;
}

bool ParseDocument(std::string_view text, Document& out, std::string* error, std::size_t maxDepth) {
  // Runs before the parser, so text that is too deep never becomes a document. On either failure
  // out keeps its old content.
  if (const std::size_t at = FindTooDeep(text, maxDepth); at != std::string_view::npos) {
    if (error) *error = DepthError(text, at, maxDepth);
    return false;
  }
  try {
    out = Document::parse(text.begin(), text.end());
    return true;
  } catch (const std::exception& e) {
    if (error) {
      // Drop nlohmann's "[json.exception.parse_error.101] " tag; the rest says where and why.
      std::string message = e.what();
      if (!message.empty() && message.front() == '[') {
        const auto close = message.find("] ");
        if (close != std::string::npos) message.erase(0, close + 2);
      }
      // The parser quotes the last token it read, which may be a whole long string: keep it short.
      constexpr std::size_t kMaxMessage = 240;
      if (message.size() > kMaxMessage) {
        // If the cut lands inside a UTF-8 character, it moves back to that character's first byte,
        // so the message stays valid text.
        std::size_t cut = kMaxMessage;
        while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
        message = message.substr(0, cut) + "...";
      }
      *error = message;
    }
    return false;
  }
}

std::optional<Value> Parse(std::string_view text, std::string* error, std::size_t maxDepth) {
  Document d;
  if (!ParseDocument(text, d, error, maxDepth)) return std::nullopt;
  return Value(std::move(d));
}

}  // namespace json
