#pragma once
// A control array: like controls addressed by index, one handler for all of
// them with the index as its first argument.  Elements of the design are
// added once; elements loaded at run time are copies of a model made by the
// array's factory and can be unloaded again.  Indexes never shift: unloading
// element 3 leaves element 4 at index 4.

#include <QPointer>

#include <functional>
#include <map>

namespace tiri {

template <class T>
class ControlArray {
public:
    using Factory = std::function<T*(int index)>;

    // Adds a design element (or a loaded one) and routes its events here.
    void add(int index, T* control) {
        elements_[index] = control;
        control->Click = [this, index] {
            if (Click) Click(index);
        };
        control->DblClick = [this, index] {
            if (DblClick) DblClick(index);
        };
        control->MouseMove = [this, index](int b, int s, double x, double y) {
            if (MouseMove) MouseMove(index, b, s, x, y);
        };
    }

    void setFactory(Factory f) { factory_ = std::move(f); }

    // Loads a new element at index, made by the factory, and returns it.  An
    // element already loaded there is replaced by the new one, so a Load
    // always gives a fresh copy of the model, whatever befell the old one.
    T* Load(int index) {
        Unload(index);
        T* c = factory_(index);
        add(index, c);
        return c;
    }

    // Removes an element loaded at run time.
    void Unload(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end()) return;
        T* c = it->second;
        elements_.erase(it);
        if (c) {
            c->Click = nullptr;
            c->DblClick = nullptr;
            c->MouseMove = nullptr;
            c->hide();
            c->deleteLater();
        }
    }

    bool exists(int index) const { return elements_.count(index) != 0; }
    T* find(int index) const {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second;
    }
    // The element at index; it must exist.
    T* operator()(int index) const { return elements_.at(index); }
    int Count() const { return static_cast<int>(elements_.size()); }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

    std::function<void(int index)> Click;
    std::function<void(int index)> DblClick;
    std::function<void(int index, int button, int shift, double x, double y)> MouseMove;

private:
    std::map<int, T*> elements_;
    Factory factory_;
};

}  // namespace tiri
