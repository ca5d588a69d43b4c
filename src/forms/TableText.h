// A text of a constant table, held in the row itself. A row that points at a string literal holds an
// address, which the loader of a position-independent program writes when the program starts: every page
// of such a table becomes a private copy at every start (some 13 us a page on a virtual machine, for
// tables the run may never read). A table whose texts are held in place holds no address, stays in the
// program file's read-only pages and is read only where it is used.
//
// TableText<N> holds up to N characters (a longer text does not compile in a constant table) and reads as
// a std::string_view of them. A view taken of it points into the row: take it of a row of the table, not
// of a copy that ends before the view does.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace zv {

template <std::size_t N>
class TableText {
  static_assert(N > 0 && N <= 0xFFFF);

 public:
  constexpr TableText() = default;
  constexpr TableText(std::string_view text) : size_(static_cast<std::uint16_t>(text.size())) {  // NOLINT
    if (text.size() > N) throw "a table text longer than its row holds";
    for (std::size_t i = 0; i < text.size(); ++i) chars_[i] = text[i];
  }
  constexpr TableText(const char* text) : TableText(std::string_view(text)) {}  // NOLINT

  constexpr operator std::string_view() const { return {chars_, size_}; }  // NOLINT
  constexpr std::string_view View() const { return {chars_, size_}; }

  constexpr const char* data() const { return chars_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr char front() const { return chars_[0]; }
  constexpr char back() const { return chars_[size_ - 1]; }
  constexpr char operator[](std::size_t i) const { return chars_[i]; }

  // Compared as texts, with texts and with each other (the other side through its view).
  friend constexpr bool operator==(const TableText& a, std::string_view b) { return a.View() == b; }
  friend constexpr auto operator<=>(const TableText& a, std::string_view b) { return a.View() <=> b; }
  friend std::ostream& operator<<(std::ostream& out, const TableText& text) { return out << text.View(); }

 private:
  char chars_[N] = {};
  std::uint16_t size_ = 0;
};

}  // namespace zv
