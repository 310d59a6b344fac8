#pragma once
// Registers the app's own components (controllers and widgets) so layouts can name them.

class ComponentRegistry;

void registerAppComponents(ComponentRegistry& registry);
