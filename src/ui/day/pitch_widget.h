#pragma once
// A pitch drawn upright (own goal at the bottom) that places its shirts at
// their position codes' points and keeps them there when resized.
#include <QWidget>
#include <vector>

namespace tornelio::ui {

class ShirtButton;

class PitchWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PitchWidget(QWidget* parent = nullptr);

  // The shirt stands at the point of `code` (a child of the pitch).
  void place(ShirtButton* shirt, int code);

  QSize sizeHint() const override { return {430, 520}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutShirts();

  struct Placed {
    ShirtButton* shirt;
    int code;
  };
  std::vector<Placed> placed_;
};

}  // namespace tornelio::ui
