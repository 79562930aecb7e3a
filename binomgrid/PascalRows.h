// Pascal's triangle row after row, by its one rule:
//   row 0 is 1;  row q has current[0] = current[q] = 1 and
//   current[j] = (previous[j - 1] + previous[j]) mod n   for 0 < j < q.
// Modulus 0 keeps the numbers themselves; they are exact while they fit in
// Entry and, for an unsigned Entry, wrap modulo its range after that (the
// wrap leaves the lowest bit, the parity, exact).  Every drawing of the
// triangle, the window's, the command line's and the presentation's
// pictures, takes its rows from here.
#pragma once

#include <cstddef>
#include <vector>

namespace binomgrid {

template <typename Entry>
class PascalRows {
 public:
  // Rows 0..lastRow (lastRow >= 0), entries modulo `modulus` (0: none).
  // Starts at row 0.
  PascalRows(int lastRow, int modulus)
      : modulus_(modulus), previous_(static_cast<size_t>(lastRow) + 1, 0), current_(previous_.size(), 0) {
    current_[0] = 1;
  }

  // The current row's number q.
  [[nodiscard]] int Row() const { return q_; }
  // Entry j (0..q) of the current row.
  [[nodiscard]] Entry operator[](int j) const { return current_[static_cast<size_t>(j)]; }

  // Moves on to the next row; at most to lastRow.
  void Next() {
    ++q_;
    previous_.swap(current_);
    current_[0] = 1;
    current_[q_] = 1;
    Entry* out = current_.data();
    const Entry* in = previous_.data();
    if (modulus_ == 0) {
      for (int j = 1; j < q_; ++j) out[j] = static_cast<Entry>(in[j - 1] + in[j]);
    } else if (modulus_ == 2) {
      // Residues 0 and 1: their sum modulo 2 is their exclusive or.
      for (int j = 1; j < q_; ++j) out[j] = static_cast<Entry>(in[j - 1] ^ in[j]);
    } else {
      for (int j = 1; j < q_; ++j) out[j] = static_cast<Entry>((in[j - 1] + in[j]) % modulus_);
    }
  }

 private:
  int modulus_;
  int q_ = 0;
  std::vector<Entry> previous_, current_;
};

}  // namespace binomgrid
