#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Tornelio 2011");
  window.resize(527, 306);
  window.show();
  return app.exec();
}
