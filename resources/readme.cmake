# The readme document shown by the readme window.
