// The list views of a parallel table's columns: a row chosen in any column is
// chosen in all of them, scrolling moves the followers together, and a double
// click on any row is reported.
#pragma once

#include <QObject>
#include <vector>

class QListView;

namespace zr::apps {

class TParallelColumnModel;

class TColumnGroup final : public QObject {
  Q_OBJECT

 public:
  explicit TColumnGroup(QObject* parent = nullptr);

  // Follower: moved when another column scrolls; every view moves the followers.
  void Add(QListView* view, TParallelColumnModel* model, bool follower = true);
  // -1 when no row is chosen.
  int CurrentRow() const;
  void SelectRow(int row);
  // The models read the table again; the chosen row is kept when it still exists.
  void Refresh();
  // Each view as wide as its widest row, up to a bound: a longer row is cut
  // with "…" and its tooltip shows it whole, so one long text never pushes
  // the other columns out of the window.
  void FitToTexts();

 signals:
  void rowDoubleClicked(int row);

 private:
  void Scrolled(QListView* source, int value);

  struct TMember {
    QListView* View;
    TParallelColumnModel* Model;
    bool Follower;
    int MinimumWidth;  // the form's own
  };
  std::vector<TMember> members_;
  int row_ = -1;
  bool syncing_ = false;
};

}  // namespace zr::apps
