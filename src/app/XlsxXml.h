// The XML parts of a workbook read with expat's streaming parser: start tags, ends and texts handed to a
// reader as they come, without a tree, so a sheet of 200,000 cells costs no allocation per cell and a part
// is never held whole. What the parser keeps is its buffer (a read's piece, or the one token that does not
// fit into it) and the open elements, at most kMaxXmlDepth of them.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// No workbook part nests its elements more than a few levels deep; a part that does is refused.
inline constexpr std::size_t kMaxXmlDepth = 256;

// The attributes of a start tag as the parser hands them over (entities decoded, blanks and line ends
// normalised as XML has them); valid while the start tag is handled.
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}

  // The value of the attribute whose name without its namespace prefix is `local`; with `prefixed` only
  // one written with a prefix ("r:id", not "id"). Nothing when the tag has none.
  std::optional<std::string_view> Find(std::string_view local, bool prefixed = false) const;
  // The value, or empty when the tag has none.
  std::string_view Value(std::string_view local) const { return Find(local).value_or(std::string_view()); }

 private:
  const char** pairs_;  // name, value, name, value, ..., nullptr
};

// What a reader makes of a part's elements and texts. Names are local names ("c" for "x:c"). A text may
// come in several pieces. A reader raises XlsxError (or any error) to stop the part's reading; the error
// reaches the caller of XmlPartParser::Parse unchanged.
class XmlEvents {
 public:
  virtual ~XmlEvents() = default;
  virtual void Start(std::string_view local, const XmlAttributes& attributes) = 0;
  virtual void End() = 0;
  virtual void Text(std::string_view text) = 0;
  // Where the reader stands, added to a well-formedness error's message (" in cell A3 of sheet Data");
  // empty when nowhere in particular.
  virtual std::string Where() const { return {}; }

  // Whether the reader asked, at a start tag, for nothing more of the part.
  bool HasEnough() const { return enough_; }

 protected:
  // Called in Start: the rest of the part is neither read nor checked.
  void Enough() { enough_ = true; }

 private:
  bool enough_ = false;
};

// The parser of one part, fed piece by piece. Raises XlsxError for a part that is no well-formed XML
// ("part PART is no well-formed XML (WHAT at line L, column C)", WHAT in expat's words), for a document
// type (so no entity of a file's own is ever expanded; external entities are never read either), for
// elements nested deeper than kMaxXmlDepth, and for an encoding other than UTF-8, UTF-16, ISO-8859-1 and
// US-ASCII (named). Texts reach the reader as UTF-8 whatever the part's encoding.
class XmlPartParser {
 public:
  XmlPartParser(std::string part, XmlEvents& events);
  ~XmlPartParser();
  XmlPartParser(const XmlPartParser&) = delete;
  XmlPartParser& operator=(const XmlPartParser&) = delete;

  // How many bytes the next piece should at least bring: `piece`, or more while a token longer than that
  // waits for its end (expat reads a token again from its start at each piece, so a piece as long as what
  // waits keeps a long token's reading linear).
  std::size_t NextPieceSize(std::size_t piece) const;
  // Room for the next piece of `size` bytes; fill it and call Parse with the bytes filled.
  char* Buffer(std::size_t size);
  // Parses the bytes put into the buffer; `last` after the part's last piece (0 bytes are fine).
  void Parse(std::size_t filled, bool last);
  // Whether the reader has had enough (XmlEvents::Enough): no more pieces are wanted.
  bool Done() const;

 private:
  struct State;
  [[noreturn]] void Fail();
  std::string part_;
  State* state_;
  std::size_t fed_ = 0;  // bytes given to the parser so far
};

// Parses a whole text held in memory, `piece` bytes at a time.
void ParseXmlText(std::string_view xml, const std::string& part, XmlEvents& events,
                  std::size_t piece = std::size_t{1} << 16);

}  // namespace zv
